#include "builtins/dialogs/dialog_font.h"

#include "engine/core/strings.h"
#include "ovb/automation/language.h"

namespace {

constexpr int kPointsPerInch = 72;

} // namespace

FontHandle OV_CreateDialogFont(std::wstring_view description) {
    BYTE characterSet = 0;
    if (const size_t slash = description.find(L'/'); slash != description.npos) {
        characterSet = static_cast<BYTE>(OV_WStr(description.substr(slash + 1)).toint());
        description = description.substr(0, slash);
    }
    if (characterSet == 0) characterSet = OA_NlsGetCharSet();

    const MemoryDc screen(CreateCompatibleDC(nullptr));
    const std::int64_t points = OV_WStr(description).toint();
    const auto height = static_cast<int>(-points * GetDeviceCaps(screen.get(), LOGPIXELSY) / kPointsPerInch);

    const size_t colon = description.find(L':');
    const std::wstring face(colon == description.npos ? L"Helv" : description.substr(colon + 1));
    return FontHandle(CreateFontW(height, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, characterSet, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str()));
}
