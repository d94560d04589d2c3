// The program's web site.
//
// One constant shared by every layer that names a page or an identifier on
// the site (the schema identifiers of session and theme files, help and
// version pages), so that writers and readers always agree on the host.
// Invariant: an absolute https URI without a trailing slash. Use it as
// QString::fromUtf16(projectWebSite).
#pragma once

inline constexpr char16_t projectWebSite[] = u"https://quarkulator.org";
