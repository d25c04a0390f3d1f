// Window work that the frame records now and does once, in the next idle pass.
//
// Typing, scrolling and the engine's notifications mark bits freely; any number of marks between two passes cost
// one posted message and one run of each part of the pass.
#pragma once

#include <cstdint>

namespace ide::deferred {

inline constexpr std::uint32_t CommandStates = 0x00000001;
inline constexpr std::uint32_t ImmediateLine = 0x00000002;
inline constexpr std::uint32_t WatchValues = 0x00000004;
inline constexpr std::uint32_t StackPane = 0x00000008;
inline constexpr std::uint32_t LoadedList = 0x00000010;
inline constexpr std::uint32_t NextStatement = 0x00000020;
inline constexpr std::uint32_t SymbolPass = 0x00000080;
inline constexpr std::uint32_t KeywordSets = 0x00000100;
inline constexpr std::uint32_t Repaint = 0x00000200;
inline constexpr std::uint32_t RecentFiles = 0x00000400;
inline constexpr std::uint32_t LineNumber = 0x00000800;
inline constexpr std::uint32_t ProcedureNamesNotify = 0x00001000;
inline constexpr std::uint32_t WithEventsObjects = 0x00002000;
inline constexpr std::uint32_t DeclarationsTexts = 0x00004000;
inline constexpr std::uint32_t ReferenceLines = 0x00008000;
inline constexpr std::uint32_t ProcedureNames = 0x00010000;
inline constexpr std::uint32_t AskState = 0x00100000;      // "?state"; in local mode the command states
inline constexpr std::uint32_t AskStack = 0x00200000;      // "?stack 100"; in local mode the Stack pane
inline constexpr std::uint32_t RemoteModules = 0x00400000; // in local mode the next statement
inline constexpr std::uint32_t RemoteErrorReport = 0x00800000;
inline constexpr std::uint32_t ObjectList = 0x10000000;
inline constexpr std::uint32_t ProcedureList = 0x20000000;
inline constexpr std::uint32_t Layout = 0x40000000;
inline constexpr std::uint32_t Posted = 0x80000000;

// The frame's timer that watches the posted idle message, and its period in milliseconds.
inline constexpr std::uintptr_t IdleWatchTimer = 0x1520;
inline constexpr unsigned IdleWatchPeriod = 200;

inline constexpr std::uint32_t UnitChanged = 0x0000FFFF;
inline constexpr std::uint32_t BothLists = ObjectList | ProcedureList;

} // namespace ide::deferred
