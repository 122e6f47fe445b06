#pragma once
// The print service's client library (libcups), opened at the first use of a
// print queue instead of linked: with what it needs (GnuTLS, Kerberos, Avahi
// and a dozen more) it is a third of the dynamic linking, which every start
// would pay for a service most sessions never call.
#include <cups/cups.h>

namespace platform {

// The functions the printer takes from libcups, under their own names.
struct TCupsLibrary {
#define KELVANE_CUPS_FUNCTION(name) decltype(&::name) name = nullptr;
#include "platform/cupsfunctions.inc"
#undef KELVANE_CUPS_FUNCTION
};

// Opens libcups on the first call (from any thread); null when it cannot be
// opened or lacks one of the functions, which the printer treats as no service.
const TCupsLibrary* CupsLibrary();

// The library if an earlier call opened it, else null; opens nothing.
const TCupsLibrary* CupsLibraryIfOpen();

}  // namespace platform
