#pragma once

#include "catalogue/configuration.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Room of the per-engine category choices: one byte for each of the first engines of the
// automatic list.
inline constexpr std::size_t kEngineCategoryCapacity = 100;
using EngineCategoryChoices = std::array<std::uint8_t, kEngineCategoryCapacity>;

// What the site file keeps for the accounts of the ways of submitting that take a site from
// its verified owner; never a secret. Texts are UTF-8.
struct SiteAccounts {
    // The site's property in Google Search Console ("https://www.example.com/" or
    // "sc-domain:example.com") and the service account key file that reaches it, if any. The
    // key itself is never in the site file.
    std::string googleProperty;
    std::string googleKeyFile;
    // Whether Google gets each sitemap of a sitemap index rather than the index itself.
    bool googleEachSitemap = false;
    // The site as Bing Webmaster Tools spells it ("https://www.example.com/"), the host of
    // Yandex Webmaster ("https:www.example.com:443") and the site as Baidu's search resource
    // platform verified it ("www.example.com").
    std::string bingSite;
    std::string yandexHost;
    std::string baiduSite;

    bool operator==(const SiteAccounts &) const = default;
};

// The site info as a site file holds it. Texts are UTF-8.
struct SiteInfo : SiteAccounts {
    std::string url;
    std::string title;
    std::string description; // its lines joined by CR LF
    std::string keywords;    // the keyword line as typed
    std::string indexNowKey;
    // Where the key file lies when not at the root of the site's host; kept in the site file
    // only, for the few sites that need it.
    std::string indexNowKeyLocation;
    // A sitemap, sitemap index or text list of the site's pages: a local file or an address.
    std::string pagesSource;
    // Whether IndexNow engines get only the pages they have not taken yet, changed or removed.
    bool changedPagesOnly = false;
    // Whether the pages go to the engines unchecked: each is checked live before it is sent
    // unless the site file says NoCheck=1 (or the run --no-check).
    bool pagesUnchecked = false;
    // Positions in the configuration's lists; one outside its list selects nothing.
    int categoryPosition = 0;
    int languagePosition = 0;
    std::string name;
    std::string email;
    std::string company;
    std::string address;
    std::string city;
    std::string state;
    std::string zipCode;
    int countryPosition = 0;
    std::string phone;
    std::string fax;
    // The category choice of each of the first engines of the automatic list: an entry of
    // its category file, or 0 for the entry that follows the main category.
    EngineCategoryChoices engineCategory{};

    bool operator==(const SiteInfo &) const = default;
};

// One value of the site info and its place in the site file.
struct SiteField {
    enum class Kind {
        Text,         // one key
        Optional,     // one key, written only when it has a value or the file has it already
        Position,     // one key holding a number
        Description,  // NumOf<key> and the keys <key>0, <key>1, ..., one for each line
        OptionalFlag, // one key holding 1 or 0, written only when it is 1 or the file has it already
    };
    Kind kind;
    std::string_view section;
    std::string_view key;
    std::string SiteInfo::*text = nullptr; // Text and Description
    int SiteInfo::*position = nullptr;     // Position
    std::string_view placeholder = {};     // the name that stands for the text unchanged
    bool SiteInfo::*flag = nullptr;        // OptionalFlag
};

// The values of the site info apart from its accounts, in the order a site file is written;
// each account's follow them.
inline constexpr SiteField kSiteFields[] = {
    {SiteField::Kind::Text, "Site", "URL", &SiteInfo::url},
    {SiteField::Kind::Text, "Site", "Title", &SiteInfo::title, nullptr, "TITLE"},
    {SiteField::Kind::Description, "Site", "Description", &SiteInfo::description},
    {SiteField::Kind::Text, "Site", "Keywords", &SiteInfo::keywords},
    {SiteField::Kind::Text, "Site", "IndexNowKey", &SiteInfo::indexNowKey, nullptr, "INDEXNOWKEY"},
    {SiteField::Kind::Optional, "Site", "IndexNowKeyLocation", &SiteInfo::indexNowKeyLocation},
    {SiteField::Kind::Position, "Site", "Category", nullptr, &SiteInfo::categoryPosition},
    {SiteField::Kind::Position, "Site", "Language", nullptr, &SiteInfo::languagePosition},
    {SiteField::Kind::Text, "Contact", "Name", &SiteInfo::name, nullptr, "NAME"},
    {SiteField::Kind::Text, "Contact", "Email", &SiteInfo::email, nullptr, "EMAIL"},
    {SiteField::Kind::Text, "Contact", "Company", &SiteInfo::company, nullptr, "COMPANY"},
    {SiteField::Kind::Text, "Contact", "Address", &SiteInfo::address, nullptr, "ADDRESS"},
    {SiteField::Kind::Text, "Contact", "City", &SiteInfo::city, nullptr, "CITY"},
    {SiteField::Kind::Text, "Contact", "State", &SiteInfo::state, nullptr, "STATE"},
    {SiteField::Kind::Text, "Contact", "ZipCode", &SiteInfo::zipCode, nullptr, "ZIPCODE"},
    {SiteField::Kind::Position, "Contact", "Country", nullptr, &SiteInfo::countryPosition},
    {SiteField::Kind::Text, "Contact", "Phone", &SiteInfo::phone, nullptr, "PHONE"},
    {SiteField::Kind::Text, "Contact", "Fax", &SiteInfo::fax, nullptr, "FAX"},
    {SiteField::Kind::Optional, "Pages", "Source", &SiteInfo::pagesSource},
    {SiteField::Kind::OptionalFlag, "Pages", "ChangedOnly", nullptr, nullptr, {}, &SiteInfo::changedPagesOnly},
    {SiteField::Kind::OptionalFlag, "Pages", "NoCheck", nullptr, nullptr, {}, &SiteInfo::pagesUnchecked},
};

// A site file, its values (every one the program knows, in the order they are written: see
// siteFileFields) and the automatic list whose category engines (captions holding "Category")
// among the first kEngineCategoryCapacity keep their choice in it, in the engine's section.
// A missing file or key reads as empty text and position 0.
SiteInfo readSiteFile(const QString &fileName, std::span<const SiteField> fields,
                      const std::vector<std::string> &engineCaptions);
// Writes every key in one replacement of the file, each key replaced in place and every
// other byte kept; a write that fails throws EIniFileException "Unable to write to <file>"
// and leaves the file as it was.
void writeSiteFile(const QString &fileName, const SiteInfo &site, std::span<const SiteField> fields,
                   const std::vector<std::string> &engineCaptions);

// What placeholders are filled from: the site info with the texts of the entries its
// positions select (empty when none).
struct SiteValues : SiteInfo {
    std::string language;
    std::string country;
    // Whether the engines that can are asked what their index holds of the pages, after they got
    // them; a run from the command line may leave it (--no-status).
    bool readIndexStatus = true;
    // Whether the run only asks the engines that can what their index holds, and sends nothing
    // (--status --check).
    bool checkOnly = false;
};

// The values of a site info as the window shows them: a position outside its list becomes
// -1 and selects nothing.
SiteValues selectEntries(const SiteInfo &site, const ConfigurationLists &lists);
