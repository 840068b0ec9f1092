#pragma once

#include "catalogue/inifile.h"

#include <QtGlobal>

#include <string>
#include <string_view>

// An engine that takes a site from its verified owner, with the owner's credential kept in the
// secret store under its own name.
struct OwnerCredential {
    std::string_view protocol;    // Protocol= of its catalogue sections
    std::string_view secretName;  // its name in the secret store
    std::string_view label;       // how the program names it to the user
    std::string_view placeholder; // what stands in its place in a text made from an answer
};

// The labels are among the run's words, which the window translates.
inline constexpr OwnerCredential kBingCredential{"BingWebmaster", "bing-api-key",
                                                 QT_TRANSLATE_NOOP("RunWords", "Bing API key"), "[API key]"};
inline constexpr OwnerCredential kYandexCredential{
    "YandexWebmaster", "yandex-token", QT_TRANSLATE_NOOP("RunWords", "Yandex OAuth token"), "[OAuth token]"};
inline constexpr OwnerCredential kBaiduCredential{"Baidu", "baidu-token", QT_TRANSLATE_NOOP("RunWords", "Baidu token"),
                                                  "[token]"};
inline constexpr const OwnerCredential *kOwnerCredentials[] = {&kBingCredential, &kYandexCredential, &kBaiduCredential};

// The credential an engine kind needs, or the engine of a caption of the catalogue; none for
// the engines that need no account.
const OwnerCredential *ownerCredential(std::string_view protocol);
const OwnerCredential *engineCredential(const TIniFile &catalogue, const std::string &caption);

// Whether the user has set the credential, as the user's settings remember it without the
// secret store (which may ask to be unlocked): an engine whose credential is not set is left
// unticked, and a run from the command line passes it by unless it is named.
bool credentialSet(const OwnerCredential &credential);
// Whether an engine of the catalogue is to be ticked: it needs no credential, or it is set
// (Google's: the user signed in).
bool tickedAtStart(const TIniFile &catalogue, const std::string &caption);
// Whether the engine of a caption goes through Google's Search Console.
bool isGoogleEngine(const TIniFile &catalogue, const std::string &caption);
// Where the first engine of the kind that the catalogue lists is sent (its Action), else
// fallback.
std::string apiAddress(const TIniFile &catalogue, const OwnerCredential &credential, const std::string &fallback);

// The credential as stored, empty when there is none; problem says why the store could not be
// read.
std::string storedCredential(const OwnerCredential &credential, std::string &problem);
// Keeps the credential, or forgets it when empty, and remembers whether it is set; false with
// the problem.
bool keepCredential(const OwnerCredential &credential, const std::string &secret, std::string &problem);
