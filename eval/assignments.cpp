// Assignments: the checks with which a recognised assignment line becomes a
// stored variable, user function or user unit, and the storing of "ans".
#include "evaluator.h"

#include "quantityformatting.h"
#include "units.h"

// Turns an evaluated line into a stored variable, user function or user unit, or into a refusal.
// The line is computed first; checks common to every kind of assignment follow, then those of the
// kind found, and the definition store is written only after they pass. The first refusal sets the
// error text and ends the evaluation, so one message is reported. The "ans" step wraps the whole
// path and relies on the same error text and assignment flags.
Quantity Evaluator::refuseAssignment(const QString &message)
{
    errorText = message;
    return Quantity::nanWithError(NoNumberError);
}

Quantity Evaluator::evaluate(const EvalContext &context)
{
    Quantity value = evaluateWithoutAssignment(context);
    // An error from the computation ends here, before any check could replace its message or
    // anything could be stored.
    if (!errorText.isEmpty())
        return value;

    // A unit name skips this test; it is compared with the built-in unit names further down
    // instead.
    if (!unitAssignment && definitionStore.isReservedName(assignmentName))
        return refuseAssignment(tr("%1 is a reserved name, please choose another").arg(assignmentName));
    if (assignmentName.isEmpty())
        return value;
    // The test is off while the global definitions themselves are evaluated, since otherwise an
    // already known global name could not be assigned again there.
    if (!definitionStore.isEvaluatingGlobalDefinitions()
        && definitionStore.isGlobalName(assignmentName))
        return refuseAssignment(
            tr("%1 is a global user definition and cannot be overridden in this session.")
                .arg(assignmentName));

    if (functionAssignment) {
        if (definitionStore.hasVariable(assignmentName))
            return refuseAssignment(
                tr("%1 is a variable name, please choose another or delete the variable")
                    .arg(assignmentName));
        for (qsizetype i = 0; i < functionArguments.size(); ++i) {
            const QString &argument = functionArguments.at(i);
            // The search starts behind the argument itself: for (a;b;a) the first "a" is found
            // again at index 2.
            if (functionArguments.indexOf(argument, i + 1) >= 0)
                return refuseAssignment(tr("argument %1 is used more than once").arg(argument));
            if (definitionStore.isReservedName(argument))
                return refuseAssignment(
                    tr("%1 is a reserved name, please choose another").arg(argument));
        }
        if (lineProgram.isEmpty())
            return Quantity::nanWithError(NoNumberError);

        // The function keeps the line's program; its interpreted text becomes
        // the body's.
        UserFunction function(assignmentName, functionArguments, functionBody, functionDescription);
        function.program = lineProgram;
        function.program.interpretedText.clear();
        if (!lineProgram.interpretedText.isEmpty()) {
            QString text = lineProgram.interpretedText;
            const QString head = QStringLiteral("%1(%2)=").arg(
                assignmentName, functionArguments.join(QLatin1Char(';')));
            // For "f(x;y)=x+y" the head "f(x;y)=" is cut and "x+y" stays. A head written
            // differently is cut after the first "="; without any "=" the index -1 becomes 0 and
            // the text stays whole.
            if (text.startsWith(head))
                text = text.mid(head.size());
            else
                text = text.mid(text.indexOf(QLatin1Char('=')) + 1);
            const int separator = findCommentSeparator(text);
            if (separator >= 0)
                text = text.left(separator).trimmed();
            function.setInterpretedExpression(text);
        }
        // This comes before the NaN guard, so a function is stored even when the line's own value
        // is NaN.
        definitionStore.setUserFunction(function);
        return value;
    }

    // A NaN is never stored (a failed line always carries a text; this is the
    // last guard).
    if (value.isNan())
        return refuseAssignment(unreportedFailureText(value.error()));

    if (unitAssignment) {
        if (Units::hasUnitName(assignmentName))
            return refuseAssignment(
                tr("%1 is a built-in unit name, please choose another").arg(assignmentName));
        if (value.isZero())
            return refuseAssignment(tr("unit must not be zero"));
        definitionStore.setUserUnit(UserUnit(assignmentName, value, unitDefinition, lineProgram.interpretedText,
                             unitDescription));
        return value;
    }

    // Mirrors the variable test in the function branch, so that one name does not stand for both.
    if (definitionStore.hasUserFunction(assignmentName))
        return refuseAssignment(
            tr("%1 is a user function name, please choose another or delete the function")
                .arg(assignmentName));
    definitionStore.setVariable(assignmentName, value, lineContext, Variable::UserDefined, variableDescription,
                                NumberFormatting::formatQuantity(value, lineContext));
    return value;
}

Quantity Evaluator::evaluateAndStoreAns(const EvalContext &context)
{
    Quantity result = evaluate(context);
    // A variable assignment passes too: after "x=5" both x and "ans" hold 5.
    if (errorText.isEmpty() && !functionAssignment && !unitAssignment
        && !isCommentOnly(expressionText) && !result.isNan())
        definitionStore.setVariable(QStringLiteral("ans"), result, context, Variable::BuiltIn);
    return result;
}
