// Reads a file of sound recipes (JSON) into sounds ready to synthesise; refuses bad recipes with their JSON
// path.
#include "tools/soundgen/RecipeParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/formats/JsonParse.h"

namespace Quindle::SoundGen
{

namespace
{

using nlohmann::json;

// Longer sounds are surely a typo, and would cost memory for nothing.
constexpr double kMaxSeconds = 60.0;
// Tested before each note of a sequence is added. The voices of all layers gather in one list, so
// earlier layers count too.
constexpr std::size_t kMaxVoices = 20000;
// All voices of one sound together; keeps a runaway recipe from holding up the build for minutes.
constexpr double kMaxVoiceSeconds = 3600.0;
// Counts the errors of one Parse call, not those already in the caller's list.
constexpr std::size_t kMaxErrors = 20;

// Thrown by Fail and caught in Parse. A fault at the top of the file ends the parse, while one
// inside a sound skips that sound so the others are still checked.
struct Failure
{
    std::string path;
    std::string message;
};

// Never returns, so callers can use a value right after its check, and functions such as WaveOf
// may end with this call.
[[noreturn]] void Fail(const std::string& path, const std::string& message)
{
    throw Failure{path, message};
}

// An empty path means the top of the document: "" and "sounds" give "sounds", while "sounds[2]"
// and "name" give "sounds[2].name".
std::string Join(const std::string& path, const std::string& key)
{
    return path.empty() ? key : path + "." + key;
}

std::string Index(const std::string& path, std::size_t i)
{
    return path + "[" + std::to_string(i) + "]";
}

std::string Format(double v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

// One member of an object, with the JSON path it was written at. Inheriting from a base sound or an
// instrument overlays objects, so the members of one merged object can come from different places.
struct Field
{
    // Points into the document that Parse holds, so no Field or Object may outlive that call.
    const json* value = nullptr;
    std::string path;
};

using Object = std::map<std::string, Field>;

// Opens one level only. Nested objects stay as pointers to their JSON and are opened by the
// function that understands them.
Object Members(const json& value, const std::string& path)
{
    if (!value.is_object()) Fail(path, "expected an object");
    Object object;
    for (auto it = value.begin(); it != value.end(); ++it)
        object[it.key()] = Field{&it.value(), Join(path, it.key())};
    return object;
}

// Replaces whole values and doesn't merge nested objects. If the base has an envelope with attack
// and release and the overlay's envelope gives only attack, the base's release is gone.
void Overlay(Object& base, const Object& over)
{
    for (const auto& [key, field] : over)
        base[key] = field;
}

// Without this a misspelt key would quietly leave its default in place. The path is the one where
// the key was written, which may be in a base sound or an instrument.
void CheckKeys(const Object& object, const std::set<std::string>& allowed, const char* what)
{
    for (const auto& [key, field] : object)
        if (!allowed.count(key)) Fail(field.path, std::string("unknown key '") + key + "' in " + what);
}

// Null means the key is absent. A key written as JSON null is present, and then fails the type
// check of whoever reads it.
const Field* Find(const Object& object, const std::string& key)
{
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &it->second;
}

// Both bounds are allowed values, and whole numbers are accepted like fractions.
double NumberOf(const Field& field, double min, double max)
{
    if (!field.value->is_number()) Fail(field.path, "expected a number");
    const double v = field.value->get<double>();
    if (!std::isfinite(v) || v < min || v > max)
        Fail(field.path, Format(v) + " is out of range " + Format(min) + " to " + Format(max));
    return v;
}

// The fallback is returned as given, without the range check.
double Number(const Object& object, const std::string& key, double fallback, double min, double max)
{
    const Field* field = Find(object, key);
    return field ? NumberOf(*field, min, max) : fallback;
}

// For keys whose absence has a meaning no number could carry, such as a sweep time that should
// follow the length of the note.
std::optional<double> OptionalNumber(const Object& object, const std::string& key, double min, double max)
{
    const Field* field = Find(object, key);
    if (!field) return std::nullopt;
    return NumberOf(*field, min, max);
}

std::string String(const Object& object, const std::string& key, const std::string& fallback)
{
    const Field* field = Find(object, key);
    if (!field) return fallback;
    if (!field->value->is_string()) Fail(field->path, "expected a string");
    return field->value->get<std::string>();
}

bool Bool(const Object& object, const std::string& key, bool fallback)
{
    const Field* field = Find(object, key);
    if (!field) return fallback;
    if (!field->value->is_boolean()) Fail(field->path, "expected true or false");
    return field->value->get<bool>();
}

// Paths stay below the asset root: relative, no "." or ".." parts, plain characters only.
void CheckRelativePath(const std::string& path, const std::string& where)
{
    if (path.empty()) Fail(where, "empty path");
    if (path.front() == '/') Fail(where, "'" + path + "' must be relative to the asset root");
    // A list of allowed characters also shuts out backslashes, colons, spaces and bytes outside
    // ASCII.
    for (const char c : path)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.' || c == '/';
        if (!plain) Fail(where, "'" + path + "' holds the character '" + std::string(1, c) + "'");
    }
    std::size_t begin = 0;
    // The loop also runs when begin equals the size, so a trailing slash is noticed: "sfx/" splits
    // into "sfx" and an empty part, which is refused.
    while (begin <= path.size())
    {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string part = path.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..")
            Fail(where, "'" + path + "' has an empty, '.' or '..' part");
        begin = end + 1;
    }
}

// 32-bit FNV-1a. Going through unsigned char gives the same value whether or not plain char is
// signed, so seeds agree between platforms.
std::uint32_t Hash(std::string_view text)
{
    std::uint32_t h = 2166136261u;
    for (const char c : text)
    {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// `where` is the layer's own path, needed because a missing key has no path to point at.
Wave WaveOf(const Object& object, const std::string& where)
{
    const Field* field = Find(object, "wave");
    if (!field) Fail(where, "missing key 'wave'");
    if (!field->value->is_string()) Fail(field->path, "expected a string");
    const std::string name = field->value->get<std::string>();
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    Fail(field->path, "unknown wave '" + name + "' (expected sine, square, saw, triangle or noise)");
}

// Takes a single number for a fixed cutoff or an object for a moving one: 800 sets both ends to
// 800. An absent key returns the filter as it is by default.
FilterSweep FilterOf(const Object& object, const std::string& key)
{
    FilterSweep filter;
    const Field* field = Find(object, key);
    if (!field) return filter;
    filter.enabled = true;
    if (field->value->is_number())
    {
        filter.from = filter.to = NumberOf(*field, 10.0, 20000.0);
        return filter;
    }
    const Object sweep = Members(*field->value, field->path);
    CheckKeys(sweep, {"from", "to"}, key.c_str());
    const Field* from = Find(sweep, "from");
    if (!from) Fail(field->path, "missing key 'from'");
    filter.from = NumberOf(*from, 10.0, 20000.0);
    // Leaving out 'to' holds the cutoff at 'from'.
    filter.to = Number(sweep, "to", filter.from, 10.0, 20000.0);
    return filter;
}

Envelope EnvelopeOf(const Object& object)
{
    Envelope env;
    const Field* field = Find(object, "envelope");
    if (!field) return env;
    const Object e = Members(*field->value, field->path);
    CheckKeys(e, {"attack", "decay", "sustain", "release", "curve"}, "an envelope");
    // A key that is left out keeps the default of the Envelope type, so an envelope may name just
    // the parts it changes.
    env.attack = Number(e, "attack", env.attack, 0.0, 10.0);
    env.decay = Number(e, "decay", env.decay, 0.0, 10.0);
    env.sustain = Number(e, "sustain", env.sustain, 0.0, 1.0);
    env.release = Number(e, "release", env.release, 0.0, 10.0);
    env.curve = Number(e, "curve", env.curve, 0.1, 10.0);
    return env;
}

// What a layer says about every voice it makes, before pitch and timing.
struct Timbre
{
    Voice voice;
    // The sweep is kept as written, since its end depends on the pitch of each note. Tune works it
    // out per voice.
    std::optional<double> sweepTo;
    std::optional<double> sweepRatio;
    // Empty means the sweep lasts as long as the voice.
    std::optional<double> sweepTime;
};

// Runs once per layer; ParseLayer then copies the voice for each note and fills in start, length,
// seed and pitch.
Timbre TimbreOf(const Object& layer, const std::string& where)
{
    Timbre t;
    Voice& v = t.voice;
    v.wave = WaveOf(layer, where);
    v.envelope = EnvelopeOf(layer);
    v.gain = Number(layer, "gain", 1.0, 0.0, 4.0);
    v.pan = Number(layer, "pan", 0.0, -1.0, 1.0);
    v.duty = Number(layer, "duty", 0.5, 0.01, 0.99);
    v.lowpass = FilterOf(layer, "lowpass");
    v.highpass = FilterOf(layer, "highpass");
    if (const Field* field = Find(layer, "sweep"))
    {
        const Object s = Members(*field->value, field->path);
        CheckKeys(s, {"to", "ratio", "semitones", "time", "curve"}, "a sweep");
        // The count must be one because the targets contradict each other. Keys inherited from an
        // instrument don't mix in here, as a layer's sweep replaces the instrument's whole.
        const int targets = static_cast<int>(s.count("to") + s.count("ratio") + s.count("semitones"));
        if (targets != 1) Fail(field->path, "give exactly one of 'to', 'ratio' or 'semitones'");
        t.sweepTo = OptionalNumber(s, "to", 20.0, 20000.0);
        t.sweepRatio = OptionalNumber(s, "ratio", 0.01, 100.0);
        // Semitones become a ratio, so Tune has just two cases to handle: 12 gives 2, and -12
        // gives 0.5.
        if (const auto semis = OptionalNumber(s, "semitones", -96.0, 96.0))
            t.sweepRatio = std::exp2(*semis / 12.0);
        t.sweepTime = OptionalNumber(s, "time", 0.001, kMaxSeconds);
        const std::string curve = String(s, "curve", "exp");
        // The default passes this test, so a bad curve was certainly written in the file and Find
        // cannot return null below.
        if (curve != "exp" && curve != "linear")
            Fail(Find(s, "curve")->path, "unknown curve '" + curve + "' (expected exp or linear)");
        v.sweepExponential = curve == "exp";
    }
    // An empty object is enough to switch on vibrato with the values given here; without the key
    // the voice keeps its own defaults.
    if (const Field* field = Find(layer, "vibrato"))
    {
        const Object s = Members(*field->value, field->path);
        CheckKeys(s, {"rate", "depth", "delay"}, "a vibrato");
        v.vibratoRate = Number(s, "rate", 5.0, 0.0, 50.0);
        v.vibratoDepth = Number(s, "depth", 0.2, 0.0, 12.0);
        v.vibratoDelay = Number(s, "delay", 0.0, 0.0, kMaxSeconds);
    }
    if (const Field* field = Find(layer, "tremolo"))
    {
        const Object s = Members(*field->value, field->path);
        CheckKeys(s, {"rate", "depth"}, "a tremolo");
        v.tremoloRate = Number(s, "rate", 6.0, 0.0, 100.0);
        v.tremoloDepth = Number(s, "depth", 0.5, 0.0, 1.0);
    }
    return t;
}

// Sets the pitch of one voice and its sweep, all transposed by `ratio`.
void Tune(Voice& v, const Timbre& t, double freq, double ratio, const std::string& where)
{
    // The pitch is transposed first. A sweep to a fixed frequency is transposed as well to keep
    // its interval: 440 to 880 with ratio 2 becomes 880 to 1760. A sweep by ratio starts from the
    // transposed pitch and needs no second factor.
    v.freq = freq * ratio;
    if (t.sweepTo)
        v.sweepTo = *t.sweepTo * ratio;
    else if (t.sweepRatio)
        v.sweepTo = v.freq * *t.sweepRatio;
    // Reads v.length, so callers must set the length before calling Tune.
    v.sweepTime = t.sweepTime.value_or(v.length);
    // The check has to follow transposing, since a pitch that was in range as written can leave
    // it: 15000 Hz an octave up is 30000 Hz. Noise is exempt.
    const double top = std::max(v.freq, v.sweepTo);
    if (v.wave != Wave::Noise && (v.freq < 20.0 || top > 20000.0))
        Fail(where, "pitch " + Format(v.freq) + " Hz (sweeping to " + Format(v.sweepTo) +
                        " Hz) leaves the range 20 to 20000 Hz after transposing");
}

// The parts of a sound that its layers need: the tempo and transposition apply to them all, and
// the name and index go into their seeds.
struct SoundContext
{
    std::string name;
    double tempo = 120.0;
    double transpose = 0.0;
    std::size_t layerIndex = 0;
};

// The layer's own pitch: "freq" or "note", or none.
std::optional<double> BasePitch(const Object& layer)
{
    const Field* freq = Find(layer, "freq");
    const Field* note = Find(layer, "note");
    // The layer has already been merged with its instrument, so a 'freq' in the instrument and a
    // 'note' in the layer clash here as well.
    if (freq && note) Fail(note->path, "give either 'freq' or 'note', not both");
    if (freq) return NumberOf(*freq, 20.0, 20000.0);
    if (note)
    {
        if (!note->value->is_string()) Fail(note->path, "expected a note name such as \"A4\"");
        double f = 0.0;
        const std::string name = note->value->get<std::string>();
        if (!RecipeParser::NoteFrequency(name, f)) Fail(note->path, "unknown note name '" + name + "'");
        return f;
    }
    return std::nullopt;
}

// Instruments are checked against this list too, since they are partial layers. Parse turns down
// an 'instrument' key inside an instrument before that check.
const std::set<std::string> kLayerKeys = {
    "instrument", "wave",  "freq",    "note",      "start",   "length",   "notes",
    "step",       "gate",  "repeat",  "transpose", "gain",    "pan",      "duty",
    "envelope",   "sweep", "vibrato", "tremolo",   "lowpass", "highpass", "seed"};

// Adds the layer's voices to the sound's list. Without 'notes' it makes one voice lasting
// 'length'; with 'notes' it makes one voice per pitch of the sequence. Expects the instrument to
// be merged in already.
void ParseLayer(const Object& layer, const std::string& where, const SoundContext& ctx,
                std::vector<Voice>& voices)
{
    CheckKeys(layer, kLayerKeys, "a layer");
    const Timbre timbre = TimbreOf(layer, where);
    // The transpositions of sound and layer add up as semitones: 5 and 7 make 12, a ratio of 2.
    const double ratio = std::exp2((ctx.transpose + Number(layer, "transpose", 0.0, -48.0, 48.0)) / 12.0);
    const double start = Number(layer, "start", 0.0, 0.0, kMaxSeconds);
    const std::optional<double> base = BasePitch(layer);
    const Field* seedField = Find(layer, "seed");
    // The seed comes from the sound's name and the layer's position, so an unchanged recipe gets
    // the same one in each run. Renaming the sound or moving the layer changes it, unless the
    // layer gives its own 'seed'.
    std::uint32_t seed = Hash(ctx.name) ^ static_cast<std::uint32_t>(ctx.layerIndex * 7919u + 1u);
    if (seedField)
    {
        if (!seedField->value->is_number_integer() || seedField->value->get<long long>() < 0 ||
            seedField->value->get<long long>() > 0xffffffffLL)
            Fail(seedField->path, "expected a whole number from 0 to 4294967295");
        seed = static_cast<std::uint32_t>(seedField->value->get<long long>());
    }

    const Field* notes = Find(layer, "notes");
    if (!notes)
    {
        // These keys would have no effect on a single voice, so they are refused rather than
        // ignored.
        for (const char* key : {"step", "gate", "repeat"})
            if (const Field* f = Find(layer, key))
                Fail(f->path, std::string("'") + key + "' belongs with 'notes'");
        const Field* length = Find(layer, "length");
        if (!length) Fail(where, "missing key 'length' (or 'notes')");
        Voice v = timbre.voice;
        v.start = start;
        v.length = NumberOf(*length, 0.001, kMaxSeconds);
        v.seed = seed;
        // Noise may go without a pitch, and then gets 440 so that Tune has a number to work with.
        if (!base && v.wave != Wave::Noise) Fail(where, "missing key 'freq' or 'note'");
        Tune(v, timbre, base.value_or(440.0), ratio, where);
        voices.push_back(v);
        return;
    }

    // A sequence: "C5:1 E5:0.5@0.7 | G4+B4+D5:2 r:1 x" -- pitch or chord, ':' length in beats, '@' loudness;
    // "r" or "-" rests, "x" plays the layer's own pitch, "|" marks a bar for the reader.
    if (const Field* f = Find(layer, "length"))
        Fail(f->path, "a layer with 'notes' takes 'gate', not 'length'");
    if (!notes->value->is_string()) Fail(notes->path, "expected a string of notes");
    // The length in beats of a note that gives none with ':'.
    const double step = Number(layer, "step", 1.0, 1.0 / 64.0, 64.0);
    // The share of its time that a note sounds. Below 1 it leaves a gap before the next note
    // without moving that note.
    const double gate = Number(layer, "gate", 0.9, 0.01, 1.0);
    const Field* repeatField = Find(layer, "repeat");
    int repeat = 1;
    if (repeatField)
    {
        if (!repeatField->value->is_number_integer() || repeatField->value->get<long long>() < 1 ||
            repeatField->value->get<long long>() > 1024)
            Fail(repeatField->path, "expected a whole number from 1 to 1024");
        repeat = static_cast<int>(repeatField->value->get<long long>());
    }
    // Seconds per beat; a tempo of 120 gives 0.5.
    const double beat = 60.0 / ctx.tempo;

    // One token of the sequence, timed in beats. Seconds come in when the hits are turned into
    // voices.
    struct Hit
    {
        std::vector<double> pitches; // empty: a rest
        double beats = 1.0;
        double velocity = 1.0;
    };
    std::vector<Hit> hits;
    std::istringstream tokens(notes->value->get<std::string>());
    std::string token;
    int tokenIndex = 0;
    while (tokens >> token)
    {
        // Bars are skipped before counting, so in "C5 | E5" an error about E5 calls it note 2.
        // Rests do count.
        if (token == "|") continue;
        ++tokenIndex;
        const std::string& tokenPath = notes->path;
        const std::string what = "note " + std::to_string(tokenIndex) + " '" + token + "': ";
        Hit hit;
        hit.beats = step;
        std::string pitchPart = token;
        const std::size_t at = pitchPart.find('@');
        if (at != std::string::npos)
        {
            const std::string text = pitchPart.substr(at + 1);
            char* end = nullptr;
            hit.velocity = std::strtod(text.c_str(), &end);
            // The empty text needs its own test, as strtod stops at its end and looks successful.
            // Writing the range as a negated condition also refuses "nan", which strtod accepts.
            if (text.empty() || *end != '\0' || !(hit.velocity >= 0.0 && hit.velocity <= 4.0))
                Fail(tokenPath, what + "loudness after '@' must be a number from 0 to 4");
            pitchPart.resize(at);
        }
        const std::size_t colon = pitchPart.find(':');
        if (colon != std::string::npos)
        {
            const std::string text = pitchPart.substr(colon + 1);
            char* end = nullptr;
            hit.beats = std::strtod(text.c_str(), &end);
            // Zero is excluded here, unlike for loudness, so each hit moves the time forward.
            if (text.empty() || *end != '\0' || !(hit.beats > 0.0 && hit.beats <= 64.0))
                Fail(tokenPath, what + "length after ':' must be a number of beats above 0, at most 64");
            pitchPart.resize(colon);
        }
        // A rest leaves the pitches empty but keeps its beats, which still push later notes back.
        if (pitchPart != "r" && pitchPart != "-")
        {
            std::size_t begin = 0;
            // As with paths, the loop reaches the empty piece after a trailing '+', so "C5+" is
            // refused as an unknown note.
            while (begin <= pitchPart.size())
            {
                const std::size_t end = std::min(pitchPart.find('+', begin), pitchPart.size());
                const std::string name = pitchPart.substr(begin, end - begin);
                double f = 0.0;
                if (name == "x")
                {
                    if (!base && timbre.voice.wave != Wave::Noise)
                        Fail(tokenPath,
                             what +
                                 "'x' plays the layer's own pitch, and the layer gives no 'freq' or 'note'");
                    f = base.value_or(440.0);
                }
                else if (!RecipeParser::NoteFrequency(name, f))
                {
                    Fail(tokenPath, what + "unknown note name '" + name + "'");
                }
                hit.pitches.push_back(f);
                begin = end + 1;
            }
        }
        hits.push_back(std::move(hit));
    }
    // Reached when the string is empty or holds nothing but spaces and bars.
    if (hits.empty()) Fail(notes->path, "no notes");

    // Beats since the layer's start. It isn't reset between repeats, so each pass follows on from
    // the one before.
    double t = 0.0;
    std::uint32_t noteIndex = 0;
    for (int r = 0; r < repeat; ++r)
        for (const Hit& hit : hits)
        {
            for (const double pitch : hit.pitches)
            {
                if (voices.size() >= kMaxVoices)
                    Fail(where, "more than " + std::to_string(kMaxVoices) + " notes in one sound");
                Voice v = timbre.voice;
                v.start = start + t * beat;
                // At tempo 120 a note of one beat with gate 0.9 sounds for 0.45 s, and the next
                // starts at 0.5 s.
                v.length = hit.beats * beat * gate;
                // The loudness after '@' scales the layer's gain and doesn't replace it.
                v.gain *= hit.velocity;
                // The index grows with each voice, chord notes and repeats included, so they don't
                // share one seed. The unsigned sum may wrap, which does no harm to a seed.
                v.seed = seed + 977u * ++noteIndex;
                Tune(v, timbre, pitch, ratio, notes->path);
                voices.push_back(v);
            }
            // Advances by the full beats, not the gated length, and once per hit, so the notes of
            // a chord start together.
            t += hit.beats;
        }
}

const std::set<std::string> kSoundKeys = {"name",   "file",    "note",     "base",      "channels",
                                          "tempo",  "beats",   "duration", "loop",      "peak",
                                          "fadeIn", "fadeOut", "echo",     "transpose", "layers"};

// The release comes on top of the length, so a note of 0.5 s with a release of 0.2 s ends 0.7 s
// after its start.
double VoiceEnd(const Voice& v)
{
    return v.start + v.length + v.envelope.release;
}

// Turns one sound, already merged with its bases, into a recipe. `where` is the path of the sound
// itself and serves for faults that belong to no single key; values inherited from a base are
// reported at the place they were written.
SoundRecipe ParseSound(const Object& sound, const std::string& where, const std::string& folder,
                       const std::map<std::string, Object>& instruments)
{
    CheckKeys(sound, kSoundKeys, "a sound");
    SoundRecipe recipe;
    recipe.name = String(sound, "name", "");
    recipe.note = String(sound, "note", "");
    const Field* fileField = Find(sound, "file");
    if (fileField)
    {
        recipe.file = String(sound, "file", "");
        CheckRelativePath(recipe.file, fileField->path);
    }
    else
    {
        // The file name is built from the sound's name: folder "sfx" and name "pop" give
        // "sfx/pop.wav". The name must then meet the rules for paths, so a fault is reported at
        // 'name'.
        if (folder.empty()) Fail(where, "missing key 'file' (and the recipe file names no 'folder')");
        recipe.file = folder + "/" + recipe.name + ".wav";
        CheckRelativePath(recipe.file, Join(where, "name"));
    }
    // At least five characters are required, so that ".wav" with nothing before it is refused.
    if (recipe.file.size() < 5 || recipe.file.compare(recipe.file.size() - 4, 4, ".wav") != 0)
        Fail(fileField ? fileField->path : where, "'" + recipe.file + "' must end in .wav");

    const Field* channels = Find(sound, "channels");
    if (channels)
    {
        if (!channels->value->is_number_integer() ||
            (channels->value->get<long long>() != 1 && channels->value->get<long long>() != 2))
            Fail(channels->path, "expected 1 (mono) or 2 (stereo)");
        recipe.channels = static_cast<int>(channels->value->get<long long>());
    }
    SoundContext ctx;
    ctx.name = recipe.name;
    ctx.tempo = Number(sound, "tempo", 120.0, 20.0, 1200.0);
    ctx.transpose = Number(sound, "transpose", 0.0, -48.0, 48.0);
    recipe.loop = Bool(sound, "loop", false);
    recipe.peak = Number(sound, "peak", recipe.peak, 0.01, 1.0);
    const Field* beats = Find(sound, "beats");
    const Field* duration = Find(sound, "duration");
    if (beats && duration) Fail(duration->path, "give either 'beats' or 'duration', not both");
    // 8 beats at tempo 120 last 4 s.
    if (beats) recipe.duration = NumberOf(*beats, 0.01, 4096.0) * 60.0 / ctx.tempo;
    if (duration) recipe.duration = NumberOf(*duration, 0.001, kMaxSeconds);
    // NumberOf already holds 'duration' to this limit, but 'beats' is limited only as a count: 240
    // beats at tempo 120 would last 120 s.
    if (recipe.duration > kMaxSeconds)
        Fail(beats->path, "lasts " + Format(recipe.duration) + " s; at most " + Format(kMaxSeconds) + " s");
    if (recipe.loop)
    {
        if (!beats && !duration) Fail(where, "a loop needs its length: 'beats' or 'duration'");
        // A fade inherited from a base counts too, so a loop can't be built on a sound that sets
        // one.
        for (const char* key : {"fadeIn", "fadeOut"})
            if (const Field* f = Find(sound, key))
                Fail(f->path, "a loop joins end to start and takes no fades");
        recipe.fadeIn = recipe.fadeOut = 0.0;
    }
    else
    {
        recipe.fadeIn = Number(sound, "fadeIn", recipe.fadeIn, 0.0, 5.0);
        recipe.fadeOut = Number(sound, "fadeOut", recipe.fadeOut, 0.0, 5.0);
    }
    if (const Field* field = Find(sound, "echo"))
    {
        const Object e = Members(*field->value, field->path);
        CheckKeys(e, {"delay", "feedback", "mix"}, "an echo");
        recipe.echo.enabled = true;
        recipe.echo.delay = Number(e, "delay", recipe.echo.delay, 0.001, 2.0);
        recipe.echo.feedback = Number(e, "feedback", recipe.echo.feedback, 0.0, 0.95);
        recipe.echo.mix = Number(e, "mix", recipe.echo.mix, 0.0, 1.0);
        if (recipe.loop && recipe.echo.delay >= recipe.duration)
            Fail(Join(field->path, "delay"), "the echo of a loop must come back within the loop");
    }

    const Field* layers = Find(sound, "layers");
    // The list is one value to Overlay: a derived sound that gives 'layers' replaces all layers of
    // its base.
    if (!layers) Fail(where, "missing key 'layers'");
    if (!layers->value->is_array() || layers->value->empty()) Fail(layers->path, "expected a list of layers");
    for (std::size_t i = 0; i < layers->value->size(); ++i)
    {
        const std::string path = Index(layers->path, i);
        Object layer = Members((*layers->value)[i], path);
        if (const Field* inst = Find(layer, "instrument"))
        {
            if (!inst->value->is_string()) Fail(inst->path, "expected an instrument name");
            const auto it = instruments.find(inst->value->get<std::string>());
            if (it == instruments.end())
                Fail(inst->path, "no instrument '" + inst->value->get<std::string>() + "' in this file");
            // Works on a copy, since other layers may use the same instrument. The layer goes on
            // top, so its own keys win.
            Object merged = it->second;
            Overlay(merged, layer);
            merged.erase("instrument");
            layer = std::move(merged);
        }
        // Must be set before ParseLayer, which mixes it into the seed to tell two noise layers of
        // one sound apart.
        ctx.layerIndex = i;
        ParseLayer(layer, path, ctx, recipe.voices);
    }
    // Overlapping voices are added up one by one, as each has to be synthesised: 100 notes of 2 s
    // at the same moment count as 200 s.
    double voiceSeconds = 0.0;
    for (const Voice& v : recipe.voices)
        voiceSeconds += v.length + v.envelope.release;
    if (voiceSeconds > kMaxVoiceSeconds)
        Fail(where, "its notes add up to " + Format(voiceSeconds) + " s of sound; at most " +
                        Format(kMaxVoiceSeconds) + " s");
    // Without a set length the sound runs until its last voice has faded. This only checks that
    // end against the limit and leaves recipe.duration as it is.
    if (!recipe.loop && recipe.duration <= 0.0)
    {
        double end = 0.0;
        for (const Voice& v : recipe.voices)
            end = std::max(end, VoiceEnd(v));
        if (end > kMaxSeconds)
            Fail(where, "its notes last " + Format(end) + " s; at most " + Format(kMaxSeconds) + " s");
    }
    return recipe;
}

} // namespace

// Reads a capital letter, an optional '#' or 'b', an optional minus and exactly one octave digit.
// `freq` is written only on success.
bool RecipeParser::NoteFrequency(std::string_view name, double& freq)
{
    // Semitones above C, indexed from A because that is how the letters are looked up.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    bool negative = false;
    if (i < name.size() && name[i] == '-') negative = true, ++i;
    // Just one digit may be left here, which refuses both "C#" and "C10".
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return false;
    const int octave = negative ? -(name[i] - '0') : name[i] - '0';
    if (octave < -1) return false;
    // The accidental may cross the octave: Cb4 gives 59, the same as B3, and B#4 gives 72, the
    // same as C5.
    const int midi = 12 * (octave + 1) + semitone;
    // Equal temperament around A4: "A4" gives 12 * 5 + 9 = 69 and so exactly 440 Hz, and "C4"
    // gives 60, about 261.6 Hz.
    freq = 440.0 * std::exp2((midi - 69) / 12.0);
    return true;
}

// All or nothing: one fault in the text leaves `sounds` empty and returns false. Errors are
// appended, so a caller can collect those of several files in one list.
bool RecipeParser::Parse(std::string_view text, std::string_view source, std::vector<SoundRecipe>& sounds,
                         std::vector<std::string>& errors)
{
    sounds.clear();
    const std::size_t errorsBefore = errors.size();
    const std::string prefix = std::string(source) + ": ";
    engine::JsonFailure failure;
    std::optional<json> document = engine::ParseJson(text, failure);
    if (!document)
    {
        errors.push_back(std::string(source) + ":" + std::to_string(failure.position.line) + ":" +
                         std::to_string(failure.position.column) + ": " + failure.reason);
        return false;
    }
    // Has to stay in place until the end of Parse, because the fields of all objects below point
    // into it.
    const json doc = std::move(*document);

    // A fault in a base shows again in every sound built on it; say it once.
    auto report = [&](const Failure& f)
    {
        const std::string message = prefix + (f.path.empty() ? "" : f.path + ": ") + f.message;
        // Further faults are dropped once the limit is reached, but the parse still fails.
        if (errors.size() - errorsBefore >= kMaxErrors) return;
        if (std::find(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end(), message) ==
            errors.end())
            errors.push_back(message);
    };

    Object top;
    std::string folder;
    std::map<std::string, Object> instruments;
    const json* list = nullptr;
    try
    {
        top = Members(doc, "");
        CheckKeys(top, {"folder", "instruments", "sounds"}, "a recipe file");
        if (Find(top, "folder"))
        {
            folder = String(top, "folder", "");
            CheckRelativePath(folder, Find(top, "folder")->path);
        }
        if (const Field* field = Find(top, "instruments"))
        {
            const Object defs = Members(*field->value, field->path);
            for (const auto& [name, def] : defs)
            {
                // Keys are checked here even if no layer uses the instrument. Its values are
                // checked only when a layer takes them over.
                Object inst = Members(*def.value, def.path);
                if (const Field* f = Find(inst, "instrument"))
                    Fail(f->path, "an instrument cannot name another");
                CheckKeys(inst, kLayerKeys, "an instrument");
                instruments[name] = std::move(inst);
            }
        }
        const Field* field = Find(top, "sounds");
        if (!field) Fail("", "missing key 'sounds'");
        if (!field->value->is_array()) Fail(field->path, "expected a list of sounds");
        list = field->value;
    }
    catch (const Failure& f)
    {
        report(f);
        return false;
    }

    // First the sounds as written, then each one over the base it names (bases may chain, never loop).
    const std::size_t count = list->size();
    // The sounds exactly as written. This list, `where`, `usable`, `merged` and `state` share the
    // index of the sound in the file.
    std::vector<Object> own(count);
    std::vector<std::string> where(count);
    std::map<std::string, std::size_t> byName;
    std::vector<bool> usable(count, false);
    for (std::size_t i = 0; i < count; ++i)
    {
        where[i] = Index("sounds", i);
        try
        {
            own[i] = Members((*list)[i], where[i]);
            const Field* name = Find(own[i], "name");
            if (!name) Fail(where[i], "missing key 'name'");
            if (!name->value->is_string() || name->value->get<std::string>().empty())
                Fail(name->path, "expected a non-empty name");
            // The first sound keeps the name, so bases refer to that one. The second stays
            // unusable and is skipped below.
            if (!byName.emplace(name->value->get<std::string>(), i).second)
                Fail(name->path, "a second sound named '" + name->value->get<std::string>() + "'");
            usable[i] = true;
        }
        catch (const Failure& f)
        {
            report(f);
        }
    }

    std::vector<Object> merged(count);
    std::vector<int> state(count, 0); // 0 not yet, 1 in progress, 2 done
    // Gives the sound laid over its chain of bases, working each out once. The lambda gets itself
    // as an argument because it cannot call itself by name. The reference stays valid since
    // `merged` is never resized.
    auto resolve = [&](auto&& self, std::size_t i) -> const Object&
    {
        if (state[i] == 2) return merged[i];
        if (state[i] == 1) Fail(Find(own[i], "base")->path, "its bases lead back to itself");
        state[i] = 1;
        Object result;
        if (const Field* base = Find(own[i], "base"))
        {
            if (!base->value->is_string()) Fail(base->path, "expected the name of another sound");
            const auto it = byName.find(base->value->get<std::string>());
            if (it == byName.end())
                Fail(base->path, "no sound named '" + base->value->get<std::string>() + "' in this file");
            if (!usable[it->second]) Fail(base->path, "its base is itself broken");
            // The base is resolved in full first, so values nearer to the sound win over those
            // further up the chain.
            result = self(self, it->second);
            // A derived sound is a new sound: it takes neither the base's name, file nor note.
            result.erase("file");
            // The name needs no erasing: a usable sound has its own, which Overlay puts in place
            // of the base's.
            result.erase("note");
        }
        Overlay(result, own[i]);
        result.erase("base");
        merged[i] = std::move(result);
        state[i] = 2;
        return merged[i];
    };

    std::vector<SoundRecipe> parsed;
    std::set<std::string> files;
    // Faults from the first pass already decide the result, yet the loop goes on so that one run
    // reports as many faults as it can.
    bool ok = errors.size() == errorsBefore;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (!usable[i]) continue;
        try
        {
            const Object& sound = resolve(resolve, i);
            SoundRecipe recipe = ParseSound(sound, where[i], folder, instruments);
            // Compared after the name has been filled in, so a written 'file' can also clash with
            // one built from folder and name.
            if (!files.insert(recipe.file).second)
                Fail(where[i], "a second sound writes '" + recipe.file + "'");
            parsed.push_back(std::move(recipe));
        }
        catch (const Failure& f)
        {
            state[i] = 2; // a broken sound is reported once, not again for every sound built on it
            usable[i] = false;
            report(f);
            ok = false;
        }
    }
    if (!ok) return false;
    sounds = std::move(parsed);
    return true;
}

bool RecipeParser::LoadFile(const std::filesystem::path& path, std::vector<SoundRecipe>& sounds,
                            std::vector<std::string>& errors)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        // Empties the list just as Parse does, so `sounds` never holds old entries after a
        // failure.
        sounds.clear();
        errors.push_back(path.string() + ": cannot read the file");
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, path.string(), sounds, errors);
}

} // namespace Quindle::SoundGen
