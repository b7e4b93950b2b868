#pragma once

#include <deque>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace foundation {

/// Writes and reads one UTF-8 text file line by line. The file's path is `path` followed directly by `name`.
/// Failures throw `platform::FileError`, and a line that should be a number but is none a
/// `formats::FormatError`.
class GenericIO {
public:
    /// Creates or empties the file, and opens it for writing.
    void initFile(const std::string& path, const std::string& name);
    void writeToFile(const std::string& text);
    void closeFile() { sw.reset(); }

    /// Every line of the file, appended to the list. Closes the persistent reader.
    void readFile(std::vector<std::string>& readTo);
    void readFile(std::list<std::string>& readTo);
    std::vector<std::string> readFile();

    /// Opens the persistent reader, which keeps its place between calls. A missing file is created empty.
    void assignLogPath(const std::string& path, const std::string& name);
    /// The next lines, as numbers. False, with the reader closed, when the file ends first.
    bool readPersistentFile(std::span<float> readTo, int readNumLines);
    bool readPersistentFile(float& readTo);
    void closePersistentFile() { sr.reset(); }

private:
    bool hasFileClosed() const { return !sw; }
    void CloseForgottenWriter();
    void OpenReader();
    void CreateAndOpenReader();
    bool ReadNumber(float& readTo);

    std::string logPath;
    /// The open writer: the path that it appends to.
    std::optional<std::string> sw;
    /// The open reader: the lines that it has not handed out yet.
    std::optional<std::deque<std::string>> sr;
};

}  // namespace foundation
