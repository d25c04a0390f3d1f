// The small vocabularies of module management.
#pragma once

// What a step of the compile pipeline answers.
enum class LoadResult : int { AllocFailed = -2, NotFound = -1, SyntaxErrors = 0, Okay = 1 };

// Why a module was loaded, which decides what keeps it alive.
enum class MacroKind : int {
    AutoUnload = 0,     // started by name; lives as long as its run
    Used = 1,           // named by a uses line; lives as long as an owner or an instance
    Loaded = 2,         // lives until it is unloaded
    LoadedInstance = 3, // lives as long as whoever asked for an instance of it
};

// What the VERSION header made of a module. All but Standard are "class-like".
enum class InstanceKind : int {
    Standard = 0,
    Class = 1,       // its default instance is only a prototype
    Predeclared = 2, // a class whose default instance goes by the class's name
    Object = 3,      // predeclared, with properties and a companion object from the host
};

enum class OptionCompare : int { Unset = -1, Binary = 0, Text = 1 };

enum class BreakMode : int { Clear = -1, Toggle = 0, Set = 1 };
enum class BreakState : int { Cleared = -1, Refused = 0, Set = 1 };
