#include "net/Registration.h"

#include "net/TcpBuffer.h"

namespace orvane {

void RegisterNet() {
    TcpBuffer::Modulus();
}

}  // namespace orvane
