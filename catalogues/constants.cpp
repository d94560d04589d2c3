// Constants catalogue: the fill from the built-in table, the display names
// of domains and subdomains and the process-wide instance.
#include "constants.h"

#include <QCoreApplication>

struct ConstantsPrivate {
    QStringList domains;
    QList<Constants::Constant> list;
};

namespace {

// Domain codes of the domains that have rows, in the order of `domains`.
constexpr int listedDomains[] = {1, 2, 4};

// Source texts of the domain codes 1 to 4 and of any other code.
const char *const domainSources[] = {
    QT_TRANSLATE_NOOP("Constants", "Mathematics"),
    QT_TRANSLATE_NOOP("Constants", "Physics (CODATA 2022)"),
    QT_TRANSLATE_NOOP("Constants", "Chemistry (IUPAC - CIAAW 2021)"),
    QT_TRANSLATE_NOOP("Constants", "Astronomy"),
};
const char *const uncategorizedSource = QT_TRANSLATE_NOOP("Constants", "Uncategorized");

// Source texts of the subdomain codes 1 to 25; the Atomic & Nuclear names
// hold U+2014 EM DASH between blanks.
const char *const subdomainSources[] = {
    QT_TRANSLATE_NOOP("Constants", "Universal"),
    QT_TRANSLATE_NOOP("Constants", "Electromagnetic"),
    QT_TRANSLATE_NOOP("Constants", "Physicochemical"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — General"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — Electroweak"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — Electron"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — Muon"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — Tau"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — Proton"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — Neutron"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — Deuteron"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — Triton"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — Helion"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — Alpha particle"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — Atomic units"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — Energy conversion relationships"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — X-ray units"),
    QT_TRANSLATE_NOOP("Constants", "Atomic & Nuclear — Magnetic shielding corrections"),
    QT_TRANSLATE_NOOP("Constants", "Masses"),
    QT_TRANSLATE_NOOP("Constants", "Lifetimes"),
    QT_TRANSLATE_NOOP("Constants", "Molar Masses"),
    QT_TRANSLATE_NOOP("Constants", "Electronegativity"),
    QT_TRANSLATE_NOOP("Constants", "Ionization Energy"),
    QT_TRANSLATE_NOOP("Constants", "Nominal Constants (IAU 2015)"),
    QT_TRANSLATE_NOOP("Constants", "Current Best Estimates (IAU NSFA 2026-04)"),
};

// Subdomain codes listed for each domain that has subdomains.
struct DomainSubdomains {
    int domain;
    int first;
    int last;
};
constexpr DomainSubdomains subdomainRanges[] = {
    {2, 1, 18},  // Physics: Universal to Magnetic shielding corrections
    {3, 21, 23}, // Chemistry: Molar Masses, Electronegativity, Ionization Energy
    {4, 24, 25}, // Astronomy: nominal values and current best estimates
};

Constants *catalogue = nullptr;

// Post routine: deletes the catalogue with the application object.
void deleteCatalogue()
{
    delete catalogue;
    catalogue = nullptr;
}

} // namespace

Constants::Constants()
    : d(std::make_unique<ConstantsPrivate>())
{
    setObjectName(QStringLiteral("Constants"));
    fill();
}

Constants::~Constants() = default;

Constants *Constants::instance()
{
    if (!catalogue) {
        catalogue = new Constants;
        qAddPostRoutine(deleteCatalogue);
    }
    return catalogue;
}

const QList<Constants::Constant> &Constants::list() const
{
    return d->list;
}

const QStringList &Constants::domains() const
{
    return d->domains;
}

QStringList Constants::subdomains(const QString &domain) const
{
    QStringList names;
    for (const DomainSubdomains &range : subdomainRanges) {
        if (domain != domainName(range.domain))
            continue;
        for (int code = range.first; code <= range.last; ++code)
            names.append(subdomainName(code));
        break;
    }
    return names;
}

QString Constants::domainName(int domain)
{
    if (domain >= 1 && domain <= int(std::size(domainSources)))
        return tr(domainSources[domain - 1]);
    return tr(uncategorizedSource);
}

QString Constants::subdomainName(int subdomain)
{
    if (subdomain >= 1 && subdomain <= int(std::size(subdomainSources)))
        return tr(subdomainSources[subdomain - 1]);
    return QString();
}

void Constants::retranslateText()
{
    fill();
}

void Constants::fill()
{
    // Clearing keeps the list objects, so a copy a caller holds keeps its
    // old contents while references to the lists stay valid.
    d->domains.clear();
    d->list.clear();
    d->list.reserve(tableSize);
    for (int i = 0; i < tableSize; ++i) {
        const Row &row = table[i];
        Constant record;
        record.domain = row.domain;
        record.subdomain = row.subdomain;
        record.domainName = domainName(row.domain);
        record.subdomainName = subdomainName(row.subdomain);
        record.name = tr(row.name);
        record.unit = QString::fromUtf8(row.unit);
        record.value = QString::fromLatin1(row.value);
        d->list.append(record);
    }
    for (int domain : listedDomains)
        d->domains.append(domainName(domain));
}
