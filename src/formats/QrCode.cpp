#include "formats/QrCode.h"

#include <bit>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace formats {

std::optional<std::string> ReadQrCode(const platform::Pixels& picture) {
    if (picture.colors.empty()) return std::nullopt;
    constexpr auto BYTE_ORDER_OF_COLORS =
        std::endian::native == std::endian::little ? ZXing::ImageFormat::BGRX : ZXing::ImageFormat::XRGB;
    const ZXing::ImageView view(reinterpret_cast<const std::uint8_t*>(picture.colors.data()), picture.width,
                                picture.height, BYTE_ORDER_OF_COLORS);
    const auto result =
        ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    return result.isValid() ? std::optional(result.text()) : std::nullopt;
}

}  // namespace formats
