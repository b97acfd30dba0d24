// The sound generator's command line: reads recipe files, synthesises every sound and writes its WAV file.
#include "tools/soundgen/SoundGenTool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <thread>

#include "tools/soundgen/RecipeParser.h"
#include "tools/soundgen/Synthesizer.h"
#include "tools/soundgen/WavFile.h"

namespace Quindle::SoundGen
{

namespace
{

// Returns the exit code as well as printing, so callers can write `return Usage(err)`. Code 2
// marks a bad command line; recipe, synthesis and write failures give 1.
int Usage(std::ostream& err)
{
    err << "usage: soundgen -o ASSET_ROOT [-j JOBS] [--stamp FILE] RECIPES.json...\n"
           "       soundgen --check RECIPES.json...\n";
    return 2;
}

// Any failure to read the old file counts as "different", so a missing file leads to a write
// rather than an error.
bool SameContent(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::error_code ec;
    // The size check comes first, so a file of another length is never read.
    if (std::filesystem::file_size(path, ec) != bytes.size() || ec) return false;
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<char> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size is compared again because the file may fail to open or change after the first
    // check, and std::equal relies on equal lengths. The cast matters where char is signed: byte
    // 0xFF reads back as -1, which would not equal 255.
    return old.size() == bytes.size() &&
           std::equal(old.begin(), old.end(), bytes.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// Writes beside the target and renames, so an interrupted build never leaves half a sound behind.
// An unchanged file is left alone, keeping its time stamp for whatever packs the assets later.
bool WriteIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, bool& written,
                    std::string& error)
{
    written = false;
    if (SameContent(path, bytes)) return true;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
    {
        error = "cannot create " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    // The temporary file sits in the target's own directory, so the rename stays within one
    // directory.
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
        {
            error = "cannot write " + temp.string();
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec)
    {
        // The message is built before the clean-up, because remove() overwrites `ec`.
        error = "cannot rename " + temp.string() + " to " + path.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    written = true;
    return true;
}

} // namespace

int SoundGenTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string root;
    std::string stamp;
    bool checkOnly = false;
    // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into one
    // job.
    unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        if (a == "-o" && i + 1 < args.size())
            root = args[++i];
        else if (a == "--stamp" && i + 1 < args.size())
            stamp = args[++i];
        else if (a == "-j" && i + 1 < args.size())
        {
            const std::string& n = args[++i];
            // At most three digits are let through, so stoi can neither throw nor overflow. "0"
            // becomes 1 job and "999" becomes 64.
            if (n.empty() || n.size() > 3 ||
                !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return Usage(err);
            jobs = std::clamp(static_cast<unsigned>(std::stoi(n)), 1u, 64u);
        }
        else if (a == "--check")
            checkOnly = true;
        else if (!a.empty() && a[0] == '-')
            return Usage(err);
        else
            inputs.push_back(a);
    }
    // Exactly one of --check and -o must be given: both together, or neither, is a usage error. An
    // option missing its value has already ended in Usage through the '-' test above.
    if (inputs.empty() || (checkOnly == !root.empty())) return Usage(err);

    const auto began = std::chrono::steady_clock::now();
    std::vector<SoundRecipe> sounds;
    std::vector<std::string> errors;
    std::map<std::string, std::string> writers; // output file -> recipe file that writes it
    for (const std::string& input : inputs)
    {
        std::vector<SoundRecipe> parsed;
        // Carries on after a bad file, so one run reports the errors of all inputs.
        if (!RecipeParser::LoadFile(input, parsed, errors)) continue;
        for (SoundRecipe& s : parsed)
        {
            // emplace keeps the existing entry on a duplicate, so `it->second` names the first
            // recipe file to claim that output. Two workers would otherwise write the same target
            // and the same ".tmp" file.
            const auto [it, fresh] = writers.emplace(s.file, input);
            if (!fresh)
                errors.push_back(input + ": sound '" + s.name + "' writes '" + s.file + "', as " +
                                 it->second + " already does");
            sounds.push_back(std::move(s));
        }
    }
    if (!errors.empty())
    {
        for (const std::string& e : errors)
            err << e << "\n";
        return 1;
    }

    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> written{0};
    // One slot per sound, sized before any thread starts. Each worker touches only the slots of
    // the indices it claimed, so no lock is needed.
    std::vector<std::string> failures(sounds.size());
    auto work = [&]
    {
        // The atomic increment hands each index to exactly one thread, and quick threads simply
        // take more sounds.
        for (std::size_t i = next++; i < sounds.size(); i = next++)
        {
            const SoundRecipe& s = sounds[i];
            // Rendering also runs under --check, which skips only the encoding and writing.
            const auto pcm = Synthesizer::ToPcm16(Synthesizer::Render(s));
            if (checkOnly) continue;
            const auto bytes = WavFile::Encode(pcm, s.channels, kSampleRate);
            bool changed = false;
            if (!WriteIfChanged(std::filesystem::path(root) / s.file, bytes, changed, failures[i]))
                failures[i] = "soundgen: " + s.name + ": " + failures[i];
            if (changed) ++written;
        }
    };
    std::vector<std::thread> workers;
    const unsigned count = std::min<unsigned>(jobs, static_cast<unsigned>(sounds.size()));
    // Starts at 1 because the calling thread works too: 3 sounds with -j 8 give two extra threads.
    for (unsigned t = 1; t < count; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& t : workers)
        t.join();

    int failed = 0;
    for (const std::string& f : failures)
        if (!f.empty())
        {
            err << f << "\n";
            ++failed;
        }
    if (failed > 0) return 1;

    // Reached only when no sound failed, and rewritten even if every WAV was unchanged.
    if (!stamp.empty())
    {
        std::ofstream s(stamp, std::ios::trunc);
        s << sounds.size() << " sounds\n";
        if (!s)
        {
            err << "soundgen: cannot write " << stamp << "\n";
            return 1;
        }
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    out << "soundgen: " << sounds.size() << " sounds" << (checkOnly ? " checked" : "") << ", " << written
        << " written, " << ms.count() << " ms\n";
    return 0;
}

} // namespace Quindle::SoundGen
