#include "tlCore/data/Data.h"

namespace kxCore {

namespace {

constexpr int Code_Parser_Initialization = -11;

}  // namespace

// Reading records needs the file layer's text and binary parser, which is
// not part of the library yet. Until it is, every import fails as a parser
// that cannot be set up does, and leaves the dataset unchanged.
int Data::addData(const kxIEColumnOptions&, const kxIEDataTypeOrder&, std::istream&) {
    return Code_Parser_Initialization;
}

}  // namespace kxCore
