/*
 * Instantiates the two key types that the header declares extern.
 */
#include "tlCore/data/kxPropertyList.h"

namespace kxCore {

template class kxPropertyList<unsigned int>;
template class kxPropertyList<AttributeId>;

}  // namespace kxCore
