// The global user definitions of a main window (see globaldefinitions.h).
#include "globaldefinitions.h"

#include "dialogs/userdefinitionsdialog.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "calculationflow.h"
#include "mainwindow.h"
#include "session.h"
#include "settings.h"
#include "statelabel.h"
#include "startupdefinitions.h"
#include "windowsettings/windowsettings.h"
#include "text/definitionlines.h"
#include "windowregistry.h"
#include "sessionpanes.h"
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <optional>

using UserDefinitions::RunCounts;

namespace {

// What one line of the text came to.
enum class LineOutcome { Skipped, Failed, Variable, Function, Unit };

// The outcome of one line, with the error of a failed line.
struct LineResult
{
    LineOutcome outcome = LineOutcome::Skipped;
    QString error;
};

// The definitions of one name as they were before a line ran, to be put back
// when the line fails.
struct ExistingDefinitions
{
    std::optional<Variable> variable;
    std::optional<UserFunction> function;
    std::optional<UserUnit> unit;
};

std::optional<UserFunction> userFunctionNamed(const Evaluator &evaluator, const QString &name)
{
    if (!evaluator.definitions().hasUserFunction(name))
        return std::nullopt;
    for (const UserFunction &f : evaluator.definitions().userFunctions())
        if (f.name == name)
            return f;
    return std::nullopt;
}

// Removes every definition whose description carries its kind's marker in
// any language: the set of the previous run. Global-definition mode must be on.
void removeMarkedDefinitions(Evaluator &evaluator)
{
    for (const Variable &v : evaluator.definitions().variables())
        if (v.type == Variable::UserDefined
            && holdsGlobalDefinitionMarker(v.description, GlobalDefinitionKind::Variable))
            evaluator.definitions().unsetVariable(v.identifier);
    for (const UserFunction &f : evaluator.definitions().userFunctions())
        if (holdsGlobalDefinitionMarker(f.description, GlobalDefinitionKind::Function))
            evaluator.definitions().unsetUserFunction(f.name);
    for (const UserUnit &u : evaluator.definitions().userUnits())
        if (holdsGlobalDefinitionMarker(u.description, GlobalDefinitionKind::Unit))
            evaluator.definitions().unsetUserUnit(u.name);
}

// What exists under name now; a user unit that is zero (or whose record is
// gone) is removed and counts as absent.
ExistingDefinitions takeStockOf(Evaluator &evaluator, const QString &name)
{
    ExistingDefinitions existing;
    if (evaluator.definitions().hasVariable(name) && !evaluator.definitions().isReservedName(name))
        existing.variable = evaluator.definitions().variable(name);
    existing.function = userFunctionNamed(evaluator, name);
    if (evaluator.definitions().hasUserUnit(name)) {
        const UserUnit *unit = evaluator.definitions().userUnit(name);
        if (!unit || unit->value.isZero())
            evaluator.definitions().unsetUserUnit(name);
        else
            existing.unit = *unit;
    }
    return existing;
}

// Clears the way for the new definition: a function replaces a variable and a
// function of its name, a unit all three, a variable a function (or else a
// variable). Answers what was removed.
ExistingDefinitions makeRoom(Evaluator &evaluator, const UserDefinitions::DefinitionLine &kind,
                             const ExistingDefinitions &existing)
{
    const QString &name = kind.name;
    ExistingDefinitions removed;
    if (kind.isFunction || kind.isUnit) {
        removed.variable = existing.variable;
        removed.function = existing.function;
        if (kind.isUnit)
            removed.unit = existing.unit;
    } else if (existing.function) {
        removed.function = existing.function;
    } else {
        removed.variable = existing.variable;
    }
    if (removed.variable)
        evaluator.definitions().unsetVariable(name);
    if (removed.function)
        evaluator.definitions().unsetUserFunction(name);
    if (removed.unit)
        evaluator.definitions().unsetUserUnit(name);
    return removed;
}

// The session's own definitions that the new global one replaced are kept
// aside by the session; one that an earlier line of this run defined (its
// name registered as global by now) is simply replaced.
void shadowReplaced(Session &session, const QString &name, const ExistingDefinitions &replaced)
{
    if (replaced.variable && !GlobalDefinitions::sharedNames().variables.contains(name))
        session.shadowVariable(*replaced.variable);
    if (replaced.function && !GlobalDefinitions::sharedNames().userFunctions.contains(name))
        session.shadowUserFunction(*replaced.function);
    if (replaced.unit && !GlobalDefinitions::sharedNames().userUnits.contains(name))
        session.shadowUserUnit(*replaced.unit);
}

// Whether the line's definition is now in place.
bool definitionExists(const Evaluator &evaluator, const UserDefinitions::DefinitionLine &kind)
{
    if (kind.isFunction)
        return evaluator.definitions().hasUserFunction(kind.name);
    if (kind.isUnit)
        return evaluator.definitions().hasUserUnit(kind.name);
    return evaluator.definitions().hasVariable(kind.name) && !evaluator.definitions().isReservedName(kind.name)
           && !evaluator.definitions().variable(kind.name).value.isNan();
}

// Gives the new definition its marked description and registers it as
// global; the line's description wins over the one the definition has.
LineOutcome markAsGlobal(Evaluator &evaluator, const UserDefinitions::DefinitionLine &kind,
                         const QString &lineDescription, const EvalContext &context)
{
    using UserDefinitions::markedGlobalDescription;
    const QString &name = kind.name;
    if (kind.isFunction) {
        UserFunction function = *userFunctionNamed(evaluator, name);
        const QString description = lineDescription.isEmpty() ? function.description : lineDescription;
        function.setDescription(markedGlobalDescription(description, GlobalDefinitionKind::Function));
        evaluator.definitions().setUserFunction(function);
        GlobalDefinitions::sharedNames().userFunctions.insert(name);
        return LineOutcome::Function;
    }
    if (kind.isUnit) {
        UserUnit unit = *evaluator.definitions().userUnit(name);
        const QString description = lineDescription.isEmpty() ? unit.description : lineDescription;
        unit.description = markedGlobalDescription(description, GlobalDefinitionKind::Unit);
        evaluator.definitions().setUserUnit(unit);
        GlobalDefinitions::sharedNames().userUnits.insert(name);
        return LineOutcome::Unit;
    }
    const Variable variable = evaluator.definitions().variable(name);
    const QString description = lineDescription.isEmpty() ? variable.description : lineDescription;
    evaluator.definitions().setVariable(name, variable.value, context, variable.type,
                                        markedGlobalDescription(description, GlobalDefinitionKind::Variable),
                                        variable.valueText);
    GlobalDefinitions::sharedNames().variables.insert(name);
    return LineOutcome::Variable;
}

// Takes back what a failed line created and puts back what it replaced.
void restoreExisting(Evaluator &evaluator, const UserDefinitions::DefinitionLine &kind,
                     const ExistingDefinitions &existing, const EvalContext &context)
{
    const QString &name = kind.name;
    if (kind.isFunction)
        evaluator.definitions().unsetUserFunction(name);
    else if (kind.isUnit)
        evaluator.definitions().unsetUserUnit(name);
    else if (!evaluator.definitions().isReservedName(name))
        evaluator.definitions().unsetVariable(name);
    if (existing.variable) {
        const Variable &v = *existing.variable;
        evaluator.definitions().setVariable(v.identifier, v.value, context, v.type, v.description, v.valueText);
    }
    if (existing.function)
        evaluator.definitions().setUserFunction(*existing.function);
    if (existing.unit)
        evaluator.definitions().setUserUnit(*existing.unit);
}

// The error of a line that leaves no definition without an error of the
// evaluator's own (it defines nothing, or its value is not a number).
QString notADefinitionText()
{
    return QCoreApplication::translate("MainWindow", "not a valid definition");
}

// Runs one line of the definitions text in the session's evaluator under
// context; global-definition mode must be on.
LineResult runDefinitionLine(Session &session, const QString &rawLine, const EvalContext &context)
{
    using namespace UserDefinitions;
    Evaluator &evaluator = *session.evaluator;
    const QString line = normalizeDefinitionLine(rawLine).trimmed();
    if (line.isEmpty())
        return {};
    const QString normalized = evaluator.normalizeInput(line, context);
    if (normalized.trimmed().isEmpty() || Evaluator::isCommentOnly(normalized))
        return {};

    QString expression = normalized;
    QString description;
    UserDefinitions::splitDefinitionDescription(normalized, &expression, &description);
    const DefinitionLine kind = classifyDefinitionLine(evaluator, normalized, context);
    if (!kind.isDefinition)
        return {LineOutcome::Failed, notADefinitionText()};

    const ExistingDefinitions existing = takeStockOf(evaluator, kind.name);
    const ExistingDefinitions replaced = makeRoom(evaluator, kind, existing);
    evaluator.setExpression(expression);
    evaluator.evaluate(context);
    if (evaluator.error().isEmpty() && definitionExists(evaluator, kind)) {
        shadowReplaced(session, kind.name, replaced);
        return {markAsGlobal(evaluator, kind, description, context), QString()};
    }
    const QString error = evaluator.error().isEmpty() ? notADefinitionText() : evaluator.error();
    restoreExisting(evaluator, kind, existing, context);
    return {LineOutcome::Failed, error};
}

} // namespace

GlobalDefinitions::GlobalDefinitions(MainWindow *windowArg, SessionPanes *panesArg, WindowSettings *settingsArg,
                                     const WindowLifecycle *lifecycleArg)
    : QObject(windowArg), window(windowArg), panes(panesArg), windowSettings(settingsArg), lifecycle(lifecycleArg)
{
    Q_ASSERT(window && panes && windowSettings && lifecycle);
}

void GlobalDefinitions::connectStateLabel(StateLabel *label)
{
    Q_ASSERT(label && !stateLabel);
    stateLabel = label;
}

GlobalDefinitionNames &GlobalDefinitions::sharedNames()
{
    static GlobalDefinitionNames names;
    return names;
}

void GlobalDefinitions::runUserDefinitions(Session &target, const QString &text, bool test, RunCounts *counts)
{
    Evaluator *evaluator = target.evaluator.get();
    GlobalDefinitionNames &names = sharedNames();
    // A trial run leaves the session and the registry of global names as they
    // were: the registry is one record for the whole process, so it is kept
    // and put back beside the session.
    std::optional<Session> savedSession;
    GlobalDefinitionNames savedNames;
    if (test) {
        savedSession.emplace(target);
        savedNames = names;
    }

    evaluator->definitions().setEvaluatingGlobalDefinitions(true);
    removeMarkedDefinitions(*evaluator);
    names = GlobalDefinitionNames();
    // The session's own definitions come back; the lines hide again those
    // that a global definition still replaces.
    target.restoreShadowedDefinitions();

    RunCounts run;
    // The lines run under the settings as they are now.
    const EvalContext now = EvalContext::fromSettings(windowSettings->record());
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const LineResult result = runDefinitionLine(target, lines.at(i), now);
        switch (result.outcome) {
        case LineOutcome::Skipped:
            break;
        case LineOutcome::Failed:
            ++run.errors;
            run.errorLines.append(int(i) + 1);
            run.errorTexts.insert(int(i) + 1, result.error);
            break;
        case LineOutcome::Variable:
            ++run.variables;
            break;
        case LineOutcome::Function:
            ++run.functions;
            break;
        case LineOutcome::Unit:
            ++run.units;
            break;
        }
    }

    if (test) {
        target = *savedSession;
        names = savedNames;
    } else if (run.variables + run.functions + run.units > 0) {
        emit variablesChanged();
        emit functionsChanged();
        emit unitsChanged();
    }
    evaluator->definitions().setEvaluatingGlobalDefinitions(false);
    if (counts)
        *counts = run;
}

void GlobalDefinitions::applyGlobalDefinitions(RunCounts *counts)
{
    // Without outputs, sessions still waiting for their file are left alone:
    // they run the text when they are loaded.
    const RunCounts total = runGlobalDefinitions(counts != nullptr);
    Session *session = panes->currentSession();
    if (ResultDisplay *display = panes->currentDisplay()) {
        if (display->currentSession() == session)
            display->refresh();
        else
            display->setSession(session, true);
    }
    if (Editor *editor = panes->currentEditor())
        editor->setSession(session);

    if (counts)
        UserDefinitions::addRunToOutput(*counts, total);
    emit variablesChanged();
    emit functionsChanged();
    emit unitsChanged();
}

RunCounts GlobalDefinitions::runGlobalDefinitions(bool includeDeferred)
{
    const QString text = windowSettings->record().startupDefinitions.trimmed();

    RunCounts total;
    const QList<Session *> all = panes->sessionTable().values();
    for (Session *s : all) {
        if (!includeDeferred && s->hasDeferredLoader())
            continue;
        if (s->hasDeferredLoader())
            s->performDeferredLoad();
        defineBuiltIns(s->evaluator.get());
        RunCounts one;
        runUserDefinitions(*s, text, false, &one);
        UserDefinitions::foldSessionRun(total, one);
    }

    panes->rebindCurrentEvaluator();
    return total;
}

void GlobalDefinitions::showUserDefinitionsImportDialog()
{
    // A new text reaches the sessions of every window: the registry of global
    // names is one for the process, so a window left on the old text would
    // keep names that are no longer protected and block new ones it lacks.
    // The counts are those of this window; a window still restoring runs the
    // text when its restore is applied.
    const auto applyEverywhere = [this](RunCounts *counts) {
        applyGlobalDefinitions(counts);
        for (MainWindow *w : WindowRegistry::liveWindows())
            if (w != window && !w->lifecycle()->isRestoring())
                w->globalDefinitions()->applyGlobalDefinitions();
    };
    WindowSettings *settings = windowSettings;
    const Settings &record = windowSettings->record();
    UserDefinitionsDialog dialog(record.startupDefinitions, window, HighlightOptions::fromRecord(record));
    // OK tries the text first and asks when lines fail.
    dialog.setTrialRun([this](const QString &text) {
        RunCounts counts;
        if (Session *session = panes->currentSession())
            runUserDefinitions(*session, text, true, &counts);
        return counts;
    });
    connect(windowSettings, &WindowSettings::colorSchemeChanged, &dialog, &UserDefinitionsDialog::applyEditorColors);
    connect(windowSettings, &WindowSettings::syntaxHighlightingChanged, &dialog, &UserDefinitionsDialog::rehighlight);
    connect(&dialog, &UserDefinitionsDialog::validateRequested, this, [this, &dialog](const QString &text) {
        RunCounts counts;
        if (Session *session = panes->currentSession())
            runUserDefinitions(*session, text, true, &counts);
        dialog.showRunResults(QCoreApplication::translate("MainWindow", "Test Results"), counts);
    });
    connect(&dialog, &UserDefinitionsDialog::applyRequested, this,
            [settings, &dialog, applyEverywhere](const QString &text) {
                settings->setStartupDefinitions(text);
                RunCounts counts;
                applyEverywhere(&counts);
                dialog.showRunResults(QCoreApplication::translate("MainWindow", "Apply Results"), counts);
            });
    connect(&dialog, &UserDefinitionsDialog::acceptRequested, this, [settings, applyEverywhere](const QString &text) {
        settings->setStartupDefinitions(text);
        applyEverywhere(nullptr);
    });
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Only a file that is really written is reported as saved; the text stays
    // in the settings either way.
    settings->setStartupDefinitions(dialog.text());
    if (saveStartupDefinitions(&windowSettings->record()))
        stateLabel->showText(QCoreApplication::translate("MainWindow", "User definitions saved."));
    else
        QMessageBox::warning(window, QCoreApplication::translate("MainWindow", "User Definitions"),
                             QCoreApplication::translate("MainWindow", "The user definitions file could not be written."));
}

void GlobalDefinitions::checkStartupDefinitions()
{
    // The window of the start-up tells, once: not the further windows of a
    // restored layout, nor windows opened later.
    Session *session = panes->currentSession();
    if (!lifecycle->isRestoringAtStart() || primaryWindow() != window || creatingLayoutWindows() || !session)
        return;
    // On trial in the window's first session, with the line numbers the
    // dialog shows (the text as stored).
    RunCounts counts;
    runUserDefinitions(*session, windowSettings->record().startupDefinitions, true, &counts);
    if (counts.errors > 0)
        startupDefinitionsNotice = QCoreApplication::translate("MainWindow", "User definitions with errors: %1")
                                       .arg(UserDefinitionsDialog::lineErrorsText(counts, QStringLiteral("; ")));
}

void GlobalDefinitions::showStartupDefinitionsNotice()
{
    if (startupDefinitionsNotice.isEmpty())
        return;
    // After the restored session's preview has settled, which hides the label.
    QPointer<GlobalDefinitions> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || self->startupDefinitionsNotice.isEmpty())
            return;
        self->stateLabel->showText(self->startupDefinitionsNotice);
        self->startupDefinitionsNotice.clear();
    });
}
