#pragma once

#include "catalogue/inifile.h"
#include "platform/phrase.h"

#include <string>
#include <string_view>

// An engine that takes a site from its verified owner, with the owner's credential kept in the
// secret store under its own name.
struct OwnerCredential {
    std::string_view protocol;   // Protocol= of its catalogue sections
    std::string_view secretName; // its name in the secret store
    const char *label;           // how the program names it, marked QT_TRANSLATE_NOOP(context, …)
    const char *context;
    std::string_view placeholder; // what stands in its place in a text made from an answer

    Phrase labelWords() const { return Phrase::of(context, label); }
};

// Whether the user has set the credential, as the user's settings remember it without the
// secret store (which may ask to be unlocked): an engine whose credential is not set is left
// unticked, and a run from the command line passes it by unless it is named.
bool credentialSet(const OwnerCredential &credential);
// Where the first engine of the kind that the catalogue lists is sent (its Action), else
// fallback.
std::string apiAddress(const TIniFile &catalogue, const OwnerCredential &credential, const std::string &fallback);

// The credential as stored, empty when there is none; problem says why the store could not be
// read.
std::string storedCredential(const OwnerCredential &credential, std::string &problem);
// Keeps the credential, or forgets it when empty, and remembers whether it is set; false with
// the problem.
bool keepCredential(const OwnerCredential &credential, const std::string &secret, std::string &problem);
