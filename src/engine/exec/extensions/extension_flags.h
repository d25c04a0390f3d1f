// What an extension text asks for. The flags travel with it through the import of type information, and stay with the
// extension object as its scan mode.
#pragma once

#include <cstdint>

using ExtensionFlags = std::uint32_t;

namespace ExtensionFlag {

inline constexpr ExtensionFlags kFollowReferences = 0x01; // import the types that the object's members yield
inline constexpr ExtensionFlags kAllTypes = 0x02;         // import every type of the library
inline constexpr ExtensionFlags kSkipOwnType = 0x04;      // ... but not the object's own
inline constexpr ExtensionFlags kImportTypes = 0x08;
inline constexpr ExtensionFlags kNamedObject = 0x10;
inline constexpr ExtensionFlags kConstants = 0x20;
inline constexpr ExtensionFlags kLibrary = 0x40;
// As a scan mode: the object is created from its coclass when it is first used.
inline constexpr ExtensionFlags kCreatable = kLibrary;
inline constexpr ExtensionFlags kSystem = 0x80; // the engine's own, which a host cannot remove
inline constexpr ExtensionFlags kUser = 0x100;
inline constexpr ExtensionFlags kEventsOnly = 0x200;

inline constexpr ExtensionFlags kWholeLibrary = kLibrary | kConstants | kAllTypes;

} // namespace ExtensionFlag
