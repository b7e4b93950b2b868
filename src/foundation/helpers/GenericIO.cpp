/*
 * Keeps no file handle between calls: writing appends to a remembered path, and reading loads the
 * whole file and hands out lines from memory. `logPath` names the file that reads load, while the
 * writer holds its own copy of the path. The reading calls first close a writer that is still
 * open. `assignLogPath` has to come before the persistent reads, which return false without a
 * reader.
 */
#include "foundation/helpers/GenericIO.h"

#include <algorithm>

#include "formats/FormatError.h"
#include "formats/Numbers.h"
#include "formats/Text.h"
#include "foundation/Prelude.h"
#include "platform/Files.h"

namespace foundation {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::vector<std::string> LinesOf(const std::string& path) {
    std::string text = Device().files.Read(path);
    // A mark left in place would become part of the first line's text.
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    return formats::SplitLines(text);
}

}  // namespace

void GenericIO::initFile(const std::string& path, const std::string& name) {
    closeFile();
    logPath = path + name;
    Device().files.Replace(logPath, "");
    // Set last, so that no writer is open if `Replace` throws.
    sw = logPath;
}

void GenericIO::writeToFile(const std::string& text) {
    if (hasFileClosed()) throw platform::FileError("No file is open for writing");
    LogDebug("WRITE TO FILE {}", text);
    Device().files.Append(*sw, text + '\n');
}

void GenericIO::readFile(std::vector<std::string>& readTo) {
    // The file is read in full before the list is touched, so a failed read leaves the list as it
    // was.
    std::ranges::move(readFile(), std::back_inserter(readTo));
}

void GenericIO::readFile(std::list<std::string>& readTo) {
    std::ranges::move(readFile(), std::back_inserter(readTo));
}

std::vector<std::string> GenericIO::readFile() {
    CloseForgottenWriter();
    closePersistentFile();
    return LinesOf(logPath);
}

void GenericIO::assignLogPath(const std::string& path, const std::string& name) {
    closePersistentFile();
    logPath = path + name;
    try {
        OpenReader();
    } catch (const platform::FileError& error) {
        LogDebug("Exception is {}", error.what());
        CreateAndOpenReader();
    }
    LogDebug("{}", sr ? "SR IS NOT NULL" : "SR IS NULL");
}

bool GenericIO::readPersistentFile(std::span<float> readTo, int readNumLines) {
    if (readNumLines < 0 || readNumLines > std::ssize(readTo))
        throw std::out_of_range("The lines to read do not fit the array");

    CloseForgottenWriter();
    if (!sr) {
        LogDebug("SR IS NULL IN PERSISTENT FILE");
        return false;
    }
    // With 3 lines wanted and 2 left, the first 2 cells are filled, the third keeps its old value
    // and the reader closes. Further calls then return false too.
    for (float& cell : readTo.first(readNumLines)) {
        if (!ReadNumber(cell)) return false;
    }
    return true;
}

bool GenericIO::readPersistentFile(float& readTo) {
    CloseForgottenWriter();
    if (!sr) {
        LogDebug("SR IS NULL IN PERSISTENT FILE NO ARRAY");
        return false;
    }
    return ReadNumber(readTo);
}

void GenericIO::CloseForgottenWriter() {
    if (hasFileClosed()) return;
    LogDebug("Remember to call closeFile before readFile. Calling closefile for you..");
    closeFile();
}

void GenericIO::OpenReader() {
    const std::vector<std::string> lines = LinesOf(logPath);
    sr.emplace(lines.begin(), lines.end());
}

void GenericIO::CreateAndOpenReader() {
    try {
        // Appending cannot empty a file that exists but could not be read.
        Device().files.Append(logPath, "");
        OpenReader();
    } catch (const platform::FileError& error) {
        // The second failure is logged and not thrown. `sr` stays unset, which the persistent
        // reads report as false.
        LogError("{}", error.what());
    }
}

bool GenericIO::ReadNumber(float& readTo) {
    if (sr->empty()) {
        closePersistentFile();
        return false;
    }
    const std::optional<float> number = formats::ParseFloat(sr->front());
    // The line is taken off before the check, so after a throw the next call goes on with the line
    // that follows.
    sr->pop_front();
    if (!number) throw formats::FormatError(logPath + " has a line that is not a number");
    readTo = *number;
    return true;
}

}  // namespace foundation
