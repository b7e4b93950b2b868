/*
 * Packs the text of a recording as the one CSV entry of a password-locked zip, and writes that to
 * the folder.
 */
#include "exercises/braintracker/MentalStateExport.h"

#include "exercises/braintracker/RecordingFigures.h"
#include "formats/Zip.h"

namespace exercises {

std::string ExportMentalStates(platform::Files& files, const std::string& folder, platform::DateTime utc,
                               std::string_view text, const std::string& password) {
    const std::string name = ExportName(utc);
    const formats::ZipOptions options{.encryption = formats::ZipEncryption::Traditional,
                                      .password = password};
    const std::string archive = formats::WriteZip({{name + ".csv", text}}, options);
    const std::string path = folder + "/" + name + ".zip";
    // Packing is done by now, so if it throws, no folder is made and no file touched.
    files.CreateFolder(folder);
    files.Replace(path, archive);
    return path;
}

}  // namespace exercises
