#include "desktop/SystemBrowser.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/Log.h"

namespace desktop {

void SystemBrowser::Open(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    // The desktop would open, and perhaps run, a local file.
    const bool isLocal = address.isRelative() || address.isLocalFile();
    if (isLocal || !QDesktopServices::openUrl(address)) platform::LogWarning("Cannot open {}", url);
}

}  // namespace desktop
