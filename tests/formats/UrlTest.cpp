/*
 * Checks the escaping of URL parts and the decision which addresses count as secure.
 */
#include <gtest/gtest.h>

#include "formats/Url.h"

namespace formats {
namespace {

TEST(Url, EscapesAllButUnreservedBytes) {
    // Escaping goes by bytes, so "é" gives two escapes.
    EXPECT_EQ(UrlEscape("a.Z_9-~ +&=/@é"), "a.Z_9-~%20%2B%26%3D%2F%40%C3%A9");
}

TEST(Url, OnlyHttpsAndLoopbackAreSecure) {
    for (const char* url : {"https://example.com", "HTTPS://example.com:8443/a?b=c@d", "http://127.0.0.1:80/",
                            "http://127.8.0.255", "http://LocalHost/", "http://[::1]:8080/"})
        EXPECT_TRUE(IsSecureAddress(url)) << url;
    // Many of these show a loopback address where it is not the host: before an "@" it is user
    // information, and after a "#" it belongs to the fragment.
    for (const char* url : {"", "https://", "example.com", "http://example.com/", "ftp://127.0.0.1/",
                            "http://127.0.0.1.example.com/", "http://localhost.example.com/",
                            "http://127.0.0.1:80@example.com/", "http://127.0.0.1\\@example.com/",
                            "http://example.com#@127.0.0.1/", "http://127.0.0.256/", "http://127.0.0.09/",
                            "file:///x?https://example.com", "https://example.com/\r\nHost: a"})
        EXPECT_FALSE(IsSecureAddress(url)) << url;
}

}  // namespace
}  // namespace formats
