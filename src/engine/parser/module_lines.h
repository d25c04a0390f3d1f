// The BlockParsers of the module-level lines that are neither procedures nor external declarations.
#pragma once

#include "engine/parser/block.h"

// module_settings.cpp: lines that set something for the whole module
OV_Block* ParseCommentLines(OV_Parse& parser, const BlockHeader& header, PassState& state);
OV_Block* ParseDefLine(OV_Parse& parser, const BlockHeader& header, PassState& state);
OV_Block* ParseOptionLine(OV_Parse& parser, const BlockHeader& header, PassState& state);
OV_Block* ParseAttributeLine(OV_Parse& parser, const BlockHeader& header, PassState& state);
OV_Block* ParseImportsLine(OV_Parse& parser, const BlockHeader& header, PassState& state);
OV_Block* ParsePoundLine(OV_Parse& parser, const BlockHeader& header, PassState& state);

// module_declarations.cpp
OV_Block* ParseDimLine(OV_Parse& parser, const BlockHeader& header, PassState& state);
OV_Block* ParseConstLine(OV_Parse& parser, const BlockHeader& header, PassState& state);
// Enum, Type or Structure.
OV_Block* ParseTypeBlock(OV_Parse& parser, const BlockHeader& header, PassState& state);
OV_Block* ParseClassBlock(OV_Parse& parser, const BlockHeader& header, PassState& state);
