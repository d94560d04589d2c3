// Prints, one compact JSON object per line, what the theme writer makes of
// every listed scheme and of a few hand-made ones, for the schema check in
// tools/check_theme_schema.py.
#include <cstdio>

#include <QGuiApplication>
#include <QJsonDocument>

#include "appearance/colorscheme.h"
#include "testhelper.h"

namespace {

void print(const ColorScheme &scheme)
{
    std::fputs(QJsonDocument(scheme.toJson()).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    TestHelper::enableTestMode();
    QGuiApplication app(argc, argv);

    for (const QString &name : ColorScheme::availableNames())
        print(ColorScheme::load(name));

    // Every colour form the reader accepts, a primary, no name.
    QJsonObject mixed{{QStringLiteral("$schema"), jsonSchemaDialect},
                      {QStringLiteral("$id"), themeSchemaId},
                      {QStringLiteral("number"), QStringLiteral("#ABC")},
                      {QStringLiteral("parens"), QStringLiteral("#80FF0000")},
                      {QStringLiteral("list"), QStringLiteral("#123456789")},
                      {QStringLiteral("unit"), QStringLiteral("#0000FFFF8000")},
                      {QStringLiteral("result"), QStringLiteral("red")},
                      {QStringLiteral("primary"), QStringLiteral("#E5C07B")}};
    print(ColorScheme::fromJson(mixed));
    // Header only: every colour from the palette.
    print(ColorScheme::fromJson({{QStringLiteral("$schema"), jsonSchemaDialect},
                                 {QStringLiteral("$id"), themeSchemaId}}));
    // A default-constructed scheme, a named one and one with a non-ASCII name.
    print(ColorScheme());
    ColorScheme named;
    named.name = QStringLiteral("Mine");
    named.colors.insert(ColorScheme::Primary, QColor());
    print(named);
    named.name = QStringLiteral("Ros\u00e9 \u03c0");
    named.colors.insert(ColorScheme::Primary, QColor(Qt::darkCyan));
    print(named);
    return 0;
}
