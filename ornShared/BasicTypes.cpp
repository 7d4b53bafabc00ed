// The value-type template instances this library exports.
#include "ornShared/MaskedBase.h"
#include "ornShared/SimpleId.h"

namespace ornShared {

template class MaskedBase<unsigned char>;
template class MaskedBase<unsigned short>;
template class MaskedBase<unsigned int>;

template class SimpleId<unsigned char>;
template class SimpleId<unsigned short>;
template class SimpleId<unsigned int>;

}  // namespace ornShared
