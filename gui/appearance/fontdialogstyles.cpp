/*
 * Steers a live QFontDialog from outside, through its child widgets, their models and its signals.
 * The install call finds those widgets, keeps them in a shared state and connects three signals: a
 * reset of the style model leads to rebuildStyleList, a new current style or dialog font to
 * syncSample. The two functions on plain face lists decide which style stands for the regular one
 * and which names are added. rebuildStyleList records the added names with their flags, and
 * syncSample looks the chosen name up there to tell a synthesised style from a real one.
 */
#include "fontdialogstyles.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHash>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStringListModel>

#include <cstdlib>
#include <memory>

namespace FontDialogStyles {

// The state shared by the connections made for one dialog.
struct DialogState {
    QFontDialog *dialog = nullptr;
    // The three lists are set together or not at all, so a non-null family list vouches for the
    // other two.
    QListView *familyList = nullptr;
    QListView *styleList = nullptr;
    QListView *sizeList = nullptr;
    QLineEdit *sizeEdit = nullptr;
    QLineEdit *sampleEdit = nullptr;
    // The added names with their flags, refilled at each reset of the style model, so they
    // describe the family listed now.
    QHash<QString, StyleFlags> syntheticStyles;
    QString normalStyle;
    // The last positive size seen in the size field, at first that of the initial font. It
    // survives an empty field, which is refilled from it.
    int pointSize = 0;
    // Set while syncSample writes to the widgets, because their signals can lead back into it.
    bool updating = false;
};

namespace {

constexpr int BoldWeight = 600;   // a face of this weight or more counts as bold

// The family's faces as the font database lists them.
QList<Face> facesOf(const QString &family)
{
    QList<Face> faces;
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString &style : styles)
        faces.append({style, QFontDatabase::italic(family, style), QFontDatabase::weight(family, style)});
    return faces;
}

// The display text of the view's current index; empty without one.
QString currentItemText(const QListView *view)
{
    if (!view || !view->model())
        return {};
    const QModelIndex index = view->currentIndex();
    return index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
}

// The style list gets the synthesised styles of the current family.
void rebuildStyleList(DialogState &state)
{
    const QString family = currentItemText(state.familyList);
    // Cleared before the early return below, so a family without synthesised styles keeps no names
    // of the previous one.
    state.syntheticStyles.clear();
    const QList<Face> faces = facesOf(family);
    state.normalStyle = normalStyleOf(faces);
    const QList<std::pair<QString, StyleFlags>> synthetic = syntheticStylesFor(faces);
    if (synthetic.isEmpty())
        return;
    // The rows are inserted one block at a time instead of setting a new string list: that would
    // reset the model, and this function runs on the reset. With two styles of the family's own,
    // the first added name lands in row 2.
    QAbstractItemModel *model = state.styleList->model();
    const int first = model->rowCount();
    model->insertRows(first, int(synthetic.size()));
    for (int i = 0; i < synthetic.size(); ++i) {
        model->setData(model->index(first + i, 0), synthetic[i].first, Qt::EditRole);
        state.syntheticStyles.insert(synthetic[i].first, synthetic[i].second);
    }
}

// The sample, the size list and the size field for a synthesised style, or
// for a scalable face whose size field is empty.
void syncSample(DialogState &state)
{
    // The size is recorded before the re-entry check, so a nested call still takes it over. An
    // empty field or a 0 leaves the last size in place.
    bool ok = false;
    const int typed = state.sizeEdit->text().toInt(&ok, 10);
    if (ok && typed > 0)
        state.pointSize = typed;
    if (state.updating)
        return;

    const QString family = currentItemText(state.familyList);
    const QString style = currentItemText(state.styleList);
    // This iterator is read again near the end, so the hash must not change while the size widgets
    // are being written.
    const auto synthetic = state.syntheticStyles.constFind(style);
    const bool isSynthetic = synthetic != state.syntheticStyles.constEnd();
    // A real style with a size in the field is left to the dialog's own handling.
    if (!isSynthetic
        && !(state.sizeEdit->text().isEmpty() && QFontDatabase::isSmoothlyScalable(family, style)))
        return;

    state.updating = true;
    // The font database does not know a synthesised name, so sizes and font are asked for under
    // the regular style.
    const QString realStyle = isSynthetic ? state.normalStyle : style;

    QStringList sizes;
    const QList<int> pointSizes = QFontDatabase::pointSizes(family, realStyle);
    for (int size : pointSizes)
        sizes.append(QString::number(size));
    auto *sizeModel = qobject_cast<QStringListModel *>(state.sizeList->model());
    // Setting the list resets the model and drops the view's current row, so an unchanged list is
    // not set again.
    if (sizeModel->stringList() != sizes)
        sizeModel->setStringList(sizes);

    const QString sizeText = QString::number(state.pointSize);
    {
        // The view's own signals are held back while its row follows the size field. With sizes 12
        // and 14 listed and 13 typed, no row stays selected.
        const QSignalBlocker blocker(state.sizeList);
        const int row = int(sizes.indexOf(sizeText));
        if (row >= 0)
            state.sizeList->setCurrentIndex(sizeModel->index(row, 0));
        else
            state.sizeList->clearSelection();
    }
    if (state.sizeEdit->text() != sizeText)
        state.sizeEdit->setText(sizeText);

    QFont font = QFontDatabase::font(family, realStyle, state.pointSize);
    if (isSynthetic) {
        // A style name left on the font can take precedence over weight and slant in font
        // matching, so it is cleared before those are set.
        font.setStyleName(QString());
        if (synthetic->bold)
            font.setWeight(QFont::Bold);
        font.setStyle(synthetic->italic ? QFont::StyleItalic : QFont::StyleNormal);
    }
    // The font built here carries neither effect; without this copy the user's strikeout and
    // underline would be lost.
    font.setStrikeOut(state.sampleEdit->font().strikeOut());
    font.setUnderline(state.sampleEdit->font().underline());
    // Emitting only on a real change keeps listeners quiet; the emission also calls this function
    // again, which stops at the updating flag.
    if (font != state.sampleEdit->font()) {
        state.sampleEdit->setFont(font);
        emit state.dialog->currentFontChanged(font);
    }
    state.updating = false;
}

} // namespace

QString normalStyleOf(const QList<Face> &faces)
{
    QString best;
    int bestDistance = -1;
    for (const Face &face : faces) {
        if (face.italic || face.weight >= BoldWeight)
            continue;
        const int distance = std::abs(face.weight - QFont::Normal);
        // The strict comparison keeps the earlier face on a tie: with weights 300 and 500 both
        // distances are 100, and 300 stays if it came first. A distance of -1 means that no face
        // has been accepted yet.
        if (bestDistance < 0 || distance < bestDistance) {
            best = face.style;
            bestDistance = distance;
        }
    }
    return best;
}

QList<std::pair<QString, StyleFlags>> syntheticStylesFor(const QList<Face> &faces)
{
    QList<std::pair<QString, StyleFlags>> result;
    if (normalStyleOf(faces).isEmpty())
        return result;
    bool hasItalic = false;
    bool hasBoldItalic = false;
    bool hasBold = false;
    QStringList names;
    for (const Face &face : faces) {
        names.append(face.style);
        // Each face counts for one kind at most: an italic of weight 700 is a bold italic and does
        // not make the family have a bold face. An upright face below 600 sets no flag.
        if (face.italic && face.weight < BoldWeight)
            hasItalic = true;
        else if (face.italic)
            hasBoldItalic = true;
        else if (face.weight >= BoldWeight)
            hasBold = true;
    }
    const struct {
        bool present;
        int weight;
        bool italic;
        StyleFlags flags;
    } candidates[] = {
        {hasBold, QFont::Bold, false, {true, false}},
        {hasItalic, QFont::Normal, true, {false, true}},
        {hasBoldItalic, QFont::Bold, true, {true, true}},
    };
    // A family with an upright 400 and an upright 700 face gets italic and bold italic here. The
    // name check also matters when a face of another kind already uses the name, since names are
    // the keys of the hash in DialogState.
    for (const auto &candidate : candidates) {
        QFont font;
        font.setWeight(QFont::Weight(candidate.weight));
        font.setStyle(candidate.italic ? QFont::StyleItalic : QFont::StyleNormal);
        const QString name = QFontDatabase::styleString(font);
        if (!candidate.present && !names.contains(name, Qt::CaseSensitive))
            result.append({name, candidate.flags});
    }
    return result;
}

void install(QFontDialog *dialog, const QFont &initial)
{
    Q_ASSERT(dialog);
    auto state = std::make_shared<DialogState>();
    state->dialog = dialog;
    // QFontInfo gives a point size even for a font set in pixels, where QFont::pointSize returns
    // -1.
    state->pointSize = QFontInfo(initial).pointSize();

    const QList<QListView *> lists = dialog->findChildren<QListView *>(Qt::FindDirectChildrenOnly);
    if (lists.size() == 3) {
        state->familyList = lists[0];
        state->styleList = lists[1];
        state->sizeList = lists[2];
    }
    const QList<QLineEdit *> edits = dialog->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly);
    for (QLineEdit *edit : edits)
        if (qobject_cast<const QIntValidator *>(edit->validator()))
            state->sizeEdit = edit;
    state->sampleEdit = dialog->findChild<QLineEdit *>(QStringLiteral("qt_fontDialog_sampleEdit"));

    // The model casts are checked here once, which lets syncSample use the size model without a
    // check of its own.
    if (state->familyList && state->sizeEdit && state->sampleEdit
        && qobject_cast<QStringListModel *>(state->styleList->model())
        && qobject_cast<QStringListModel *>(state->sizeList->model())) {
        QObject::connect(state->styleList->model(), &QAbstractItemModel::modelReset, dialog,
                         [state] { rebuildStyleList(*state); });
        QObject::connect(dialog, &QFontDialog::currentFontChanged, dialog, [state] { syncSample(*state); });
        QObject::connect(state->styleList->selectionModel(), &QItemSelectionModel::currentChanged, dialog,
                         [state] { syncSample(*state); });
    }
    // Called after the connections are made, so that the changes it causes already reach them.
    dialog->setCurrentFont(initial);
}

} // namespace FontDialogStyles
