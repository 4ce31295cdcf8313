/*
 * Calls TcpBuffer::Modulus just for the exception that unusable settings cause.
 */
#include "net/Registration.h"

#include "net/tcp/TcpBuffer.h"

namespace orvane {

void RegisterNet() {
    TcpBuffer::Modulus();
}

}  // namespace orvane
