/*
 * Turns a script file into one flat list of commands. Read goes through a file's lines, and
 * ReadLine either has a line understood as a verb or, for an include, calls Read again and returns
 * that file's lines in its place.
 */
#include "journey/script/Script.h"

#include <algorithm>
#include <filesystem>

#include "desktop/DiskFiles.h"
#include "formats/Text.h"
#include "journey/Failure.h"

namespace journey {
namespace {

namespace fs = std::filesystem;

class ScriptReader {
public:
    explicit ScriptReader(const Verbs& verbs) : verbs(verbs) {}

    Script Read(const fs::path& path) {
        if (std::ranges::count(open, fs::weakly_canonical(path)) > 0)
            throw Failure("{} includes itself", path.string());
        open.push_back(fs::weakly_canonical(path));

        Script script;
        int number = 0;
        for (const std::string& line : formats::SplitLines(desktop::DiskFiles("", "").Read(path))) {
            const std::string origin = fmt::format("{}:{}: {}", path.string(), ++number, formats::Trim(line));
            try {
                for (ScriptLine& read : ReadLine(SplitWords(line), path.parent_path())) {
                    // An included line gets the line of its include in front, as in "a.txt:3:
                    // include b.txt: b.txt:1: ...". The same happens at each level of nesting.
                    read.origin = read.origin.empty() ? origin : origin + ": " + read.origin;
                    script.push_back(std::move(read));
                }
            } catch (const std::runtime_error& error) {
                throw Failure("{}: {}", origin, error.what());
            }
        }
        open.pop_back();
        return script;
    }

private:
    Script ReadLine(const Words& words, const fs::path& folder) {
        if (words.empty()) return {};
        if (words[0].text != "include") return {{.command = Understand(words, verbs)}};
        if (words.size() != 2) throw Failure("the usage is: include FILE");
        // The name is relative to the including file's folder, not to the working directory.
        return Read(folder / words[1].text);
    }

    const Verbs& verbs;
    // The files that are being read now, in canonical form so that two spellings of a path count
    // as one. A file may be included twice in a row, but not from within itself, even through
    // others.
    std::vector<fs::path> open;
};

}  // namespace

Script ReadScript(const std::string& path, const Verbs& verbs) {
    return ScriptReader(verbs).Read(path);
}

}  // namespace journey
