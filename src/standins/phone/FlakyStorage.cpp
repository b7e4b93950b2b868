#include "standins/phone/FlakyStorage.h"

namespace standins {

std::string FlakyStorage::Read(const std::string& path) const {
    if (failsReads) throw platform::FileError("cannot read " + path + ": input/output error");
    return files.Read(path);
}

void FlakyStorage::Replace(const std::string& path, std::string_view bytes) {
    RefuseWhenFailing(path);
    files.Replace(path, bytes);
}

void FlakyStorage::Append(const std::string& path, std::string_view bytes) {
    RefuseWhenFailing(path);
    files.Append(path, bytes);
}

bool FlakyStorage::Move(const std::string& path, const std::string& newPath) {
    RefuseWhenFailing(path);
    return files.Move(path, newPath);
}

void FlakyStorage::Delete(const std::string& path) {
    RefuseWhenFailing(path);
    files.Delete(path);
}

void FlakyStorage::CreateFolder(const std::string& path) {
    RefuseWhenFailing(path);
    files.CreateFolder(path);
}

void FlakyStorage::DeleteFolder(const std::string& path) {
    RefuseWhenFailing(path);
    files.DeleteFolder(path);
}

void FlakyStorage::RefuseWhenFailing(const std::string& path) const {
    if (failsWrites) throw platform::FileError("cannot write " + path + ": input/output error");
}

}  // namespace standins
