// The texts a recorded page draws, in order, with where each begins: what a printed page says, read back.
#pragma once

#include "base/platform.h"

#include <string>
#include <vector>

struct DrawnText {
    std::wstring text;
    LONG x, y;
};

inline std::vector<DrawnText> TextsOf(HENHMETAFILE page) {
    std::vector<DrawnText> texts;
    EnumEnhMetaFile(
        nullptr, page,
        [](HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) -> int {
            if (record->iType == EMR_EXTTEXTOUTW) {
                const auto* out = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
                const auto* chars =
                    reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(out) + out->emrtext.offString);
                reinterpret_cast<std::vector<DrawnText>*>(data)->push_back({std::wstring(chars, out->emrtext.nChars),
                                                                            out->emrtext.ptlReference.x,
                                                                            out->emrtext.ptlReference.y});
            }
            return 1;
        },
        &texts, nullptr);
    return texts;
}
