/*
 * Offers the number-format styles as sample numbers in a combo box and translates between item
 * positions and style numbers. The constructor fills the combo and the styles list side by side
 * from one table; selectedStyle and setSelectedStyle then convert through that list, and a change
 * of item is announced by selectionChanged.
 */
#include "numberformatdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The items in the order the dialog lists them: each style by its sample.
// The samples are the same in every language.
struct StyleItem {
    Settings::NumberFormatStyle style;
    const char *sample;
};
constexpr StyleItem styleItems[] = {
    {Settings::PlainDot, "1234567.12345"},
    {Settings::PlainComma, "1234567,12345"},
    {Settings::CommaDot, "1,234,567.12345"},
    {Settings::DotComma, "1.234.567,12345"},
    {Settings::SpaceDot, "1 234 567.12345"},
    {Settings::SpaceComma, "1 234 567,12345"},
    {Settings::SpaceDotGroupedFraction, "1 234 567.123 45"},
    {Settings::SpaceCommaGroupedFraction, "1 234 567,123 45"},
    {Settings::CommaDotGroupedFraction, "1,234,567.123,45"},
    {Settings::DotCommaGroupedFraction, "1.234.567,123.45"},
    {Settings::UnderscoreDot, "1_234_567.12345"},
    {Settings::UnderscoreComma, "1_234_567,12345"},
    {Settings::UnderscoreDotGroupedFraction, "1_234_567.123_45"},
    {Settings::UnderscoreCommaGroupedFraction, "1_234_567,123_45"},
    {Settings::IndianCommaDot, "12,34,567.12345"},
};
// Stops the build when the number of items no longer equals the last style's number. Only the
// counts are compared, so a style listed twice in place of another would pass.
static_assert(std::size(styleItems) == std::size_t(Settings::LastNumberFormatStyle));

} // namespace

NumberFormatDialog::NumberFormatDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Number Format"));
    auto *layout = new QVBoxLayout(this);

    // What the choice affects; the dialog keeps its natural size.
    auto *label = new QLabel(tr("<b>Select the number format for results and input digit grouping.</b><br/><br/>"
                                "Note: for input numbers, obvious formats are accepted even when they differ "
                                "from the selected display format.<br/>"),
                             this);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    combo = new QComboBox(this);
    // Both appends belong together: the position in styles is the only link from a combo item to
    // its style.
    for (const StyleItem &item : styleItems) {
        combo->addItem(QString::fromLatin1(item.sample));
        styles.append(item.style);
    }
    layout->addWidget(combo);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Connected after the filling, because the first item added to an empty combo becomes current
    // and would run this handler.
    connect(combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < styles.size())
            emit selectionChanged(Settings::NumberFormatStyle(styles.at(index)));
    });
}

int NumberFormatDialog::selectedStyle() const
{
    const int index = combo->currentIndex();
    // The index is -1 when the combo has no current item.
    return index >= 0 && index < styles.size() ? styles.at(index) : int(Settings::PlainDot);
}

void NumberFormatDialog::setSelectedStyle(int style)
{
    // SpaceDot, fifth in the table, gives index 4; an unknown style gives -1 and so item 0. If
    // this changes the current item, selectionChanged is emitted as for a user's choice.
    const qsizetype index = styles.indexOf(style);
    combo->setCurrentIndex(index >= 0 ? int(index) : 0);
}
