// The table compiler: reads a table in its text form and writes its binary form (.bytes).
//   tablec -o OUT.bytes IN.txt      compile one table; the table's row class is named by the file name
//   tablec --check IN.txt...        compile and verify only, write nothing
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "game/datatables/DataTableCompiler.h"

namespace
{

int Usage()
{
    std::cerr << "usage: tablec -o OUT.bytes IN.txt\n       tablec --check IN.txt...\n";
    return 2;
}

// Binary mode hands the text over with its line ends untouched. An empty file still counts as
// read.
bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes beside the target and renames, so a failed run never leaves a half-written table behind.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error)
{
    const std::filesystem::path target(path);
    std::error_code ec;
    // The result of this call is not examined: if the directory is missing afterwards, opening the
    // temporary file fails and supplies the message.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::filesystem::path temp = target.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, because Windows refuses to move a
        // file that is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
        {
            error = "cannot write " + temp.string();
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
        {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec)
    {
        // The message has to be built before the remove, which overwrites ec with its own result.
        error = "cannot rename " + temp.string() + " to " + path + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string output;
    bool checkOnly = false;
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        // A trailing -o without a value fails this test and ends in the usage branch below, since
        // it begins with a dash. When -o is given twice, the last one counts.
        if (args[i] == "-o" && i + 1 < args.size())
            output = args[++i];
        else if (args[i] == "--check")
            checkOnly = true;
        else if (!args[i].empty() && args[i][0] == '-')
            return Usage();
        else
            inputs.push_back(args[i]);
    }
    // Compiling takes exactly one input and one output, while --check takes one or more inputs and
    // writes nothing even if -o is given.
    if (inputs.empty() || (!checkOnly && (output.empty() || inputs.size() != 1))) return Usage();

    int failures = 0;
    for (const std::string& input : inputs)
    {
        std::string text;
        if (!ReadFile(input, text))
        {
            // There is no position to report for an unreadable file, so 1:1 stands in its place.
            // The loop goes on, so one run reports the errors of all inputs.
            std::cerr << input << ":1:1: cannot read the file\n";
            ++failures;
            continue;
        }
        const auto result = Quindle::DataTableCompiler::Compile(
            Quindle::DataTableCompiler::RowNameOfFile(input), text, input);
        if (!result.ok)
        {
            std::cerr << result.error << "\n";
            ++failures;
            continue;
        }
        if (!checkOnly)
        {
            std::string error;
            if (!WriteFile(output, result.bytes, error))
            {
                std::cerr << "tablec: " << error << "\n";
                ++failures;
            }
        }
    }
    // A failed compile also deletes the table left by an earlier run, so that a build cannot carry
    // on with stale data. With --check the output is left alone.
    if (failures > 0 && !checkOnly && !output.empty())
    {
        std::error_code ec;
        // This overload reports through ec instead of throwing, and a file that does not exist is
        // no error to it.
        std::filesystem::remove(output, ec);
    }
    return failures == 0 ? 0 : 1;
}
