#include "builtins/dialogs/dialog_font.h"

#include "engine/core/strings.h"
#include "ovb/automation/language.h"

namespace {

constexpr int kPointsPerInch = 72;

} // namespace

FontHandle OV_CreateDialogFont(std::wstring_view specification) {
    BYTE characterSet = 0;
    if (const size_t slash = specification.find(L'/'); slash != specification.npos) {
        characterSet = static_cast<BYTE>(OV_WStr(specification.substr(slash + 1)).toint());
        specification = specification.substr(0, slash);
    }
    if (characterSet == 0) characterSet = OA_NlsGetCharSet();

    const MemoryDc screen(CreateCompatibleDC(nullptr));
    const std::int64_t points = OV_WStr(specification).toint();
    const auto height = static_cast<int>(-points * GetDeviceCaps(screen.get(), LOGPIXELSY) / kPointsPerInch);

    const size_t colon = specification.find(L':');
    const std::wstring face(colon == specification.npos ? L"Helv" : specification.substr(colon + 1));
    return FontHandle(CreateFontW(height, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, characterSet, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str()));
}
