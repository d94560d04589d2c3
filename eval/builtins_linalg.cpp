// Linear-algebra built-ins on the list and matrix values of Quantity.
//
// Elements are dimensionless numbers (lists and matrices hold no others), so
// sums that start from the integer 0 never mix dimensions. All arithmetic
// goes through the Quantity operators, so complex elements take the same
// path. The one-argument functions report every argument error, a wrong
// count included, as 6; dot and cross answer a wrong count with 21.
//
// The elimination functions (det, inv, rank) take a pivot as zero when it is
// exactly zero or, relative to the largest element of the matrix, below the
// engine's precision: a pivot that is only the rounding residue of a
// cancellation (rows (1/3, 1) and (1, 3)) would otherwise make a singular
// matrix look regular.
#include "builtins.h"

#include <utility>

#include "builtinhelpers.h"
#include "functionrepo.h"
#include "quantitymath.h"

using namespace BuiltinHelpers;

namespace {

typedef QList<QList<Quantity>> Rows;

bool isSquareMatrix(const Quantity &q)
{
    return q.isMatrix() && q.rows() == q.columns();
}

// The bound below which an elimination pivot counts as zero: the largest
// element magnitude times 10^-75 (a few digits above the engine's 81).
RealNumber pivotTolerance(const Rows &rows)
{
    RealNumber largest(0);
    for (const QList<Quantity> &row : rows)
        for (const Quantity &e : row) {
            const RealNumber magnitude = QuantityMath::abs(e).numericValue().re;
            if (!magnitude.isNan() && largest < magnitude)
                largest = magnitude;
        }
    return largest * RealNumber("1e-75");
}

bool isNegligible(const Quantity &e, const RealNumber &tolerance)
{
    if (e.isZero())
        return true;
    const RealNumber magnitude = QuantityMath::abs(e).numericValue().re;
    return !magnitude.isNan() && !(tolerance < magnitude);
}

// The first row from `from` on whose element in column c is not negligible;
// -1 when there is none.
qsizetype pivotRow(const Rows &a, qsizetype from, qsizetype c, const RealNumber &tolerance)
{
    for (qsizetype k = from; k < a.size(); ++k)
        if (!isNegligible(a.at(k).at(c), tolerance))
            return k;
    return -1;
}

// Covariance (or correlation) matrix of the columns; rows are observations.
Quantity covarianceOrCorrelation(Function *function, const QList<Quantity> &arguments, bool correlation,
                                 int sample)
{
    if (arguments.size() != 1 || !arguments.first().isMatrix() || arguments.first().rows() < 2)
        return domainFailure(function);
    const Rows rows = arguments.first().matrix();
    const qsizetype n = rows.size();
    const qsizetype columns = rows.first().size();
    const Quantity count{int32_t(n)};
    const Quantity divisor{int32_t(n - sample)};

    QList<Quantity> mean;
    for (qsizetype k = 0; k < columns; ++k) {
        Quantity sum(0);
        for (const QList<Quantity> &row : rows)
            sum += row.at(k);
        mean.append(sum / count);
    }
    Rows cov(columns, QList<Quantity>(columns));
    for (qsizetype i = 0; i < columns; ++i)
        for (qsizetype j = 0; j < columns; ++j) {
            Quantity sum(0);
            for (const QList<Quantity> &row : rows)
                sum += (row.at(i) - mean.at(i)) * (row.at(j) - mean.at(j));
            cov[i][j] = sum / divisor;
        }
    if (!correlation)
        return Quantity::fromRows(cov);
    Rows corr(columns, QList<Quantity>(columns));
    for (qsizetype i = 0; i < columns; ++i)
        for (qsizetype j = 0; j < columns; ++j)
            corr[i][j] = cov.at(i).at(j) / QuantityMath::sqrt(cov.at(i).at(i) * cov.at(j).at(j));
    return Quantity::fromRows(corr);
}

} // namespace

Quantity functionRows(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isMatrix())
        return domainFailure(function);
    return Quantity(int32_t(arguments.first().rows()));
}

Quantity functionCols(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isMatrix())
        return domainFailure(function);
    return Quantity(int32_t(arguments.first().columns()));
}

Quantity functionShape(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isArray())
        return domainFailure(function);
    const Quantity &a = arguments.first();
    if (a.isList())
        return Quantity::fromList({Quantity(int32_t(a.columns()))});
    return Quantity::fromList({Quantity(int32_t(a.rows())), Quantity(int32_t(a.columns()))});
}

Quantity functionFlatten(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isMatrix())
        return domainFailure(function);
    return Quantity::fromList(arguments.first().elements());
}

Quantity functionTranspose(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isMatrix())
        return domainFailure(function);
    const Rows rows = arguments.first().matrix();
    Rows transposed(rows.first().size());
    for (const QList<Quantity> &row : rows)
        for (qsizetype j = 0; j < row.size(); ++j)
            transposed[j].append(row.at(j));
    return Quantity::fromRows(transposed);
}

Quantity functionTrace(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !isSquareMatrix(arguments.first()))
        return domainFailure(function);
    const Rows rows = arguments.first().matrix();
    Quantity sum(0);
    for (qsizetype k = 0; k < rows.size(); ++k)
        sum += rows.at(k).at(k);
    return sum;
}

// Sum of the products of corresponding elements, without conjugation.
Quantity functionDot(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    const Quantity &a = arguments.at(0);
    const Quantity &b = arguments.at(1);
    if (!a.isList() || !b.isList() || a.columns() != b.columns())
        return domainFailure(function);
    const QList<Quantity> x = a.elements();
    const QList<Quantity> y = b.elements();
    Quantity sum(0);
    for (qsizetype k = 0; k < x.size(); ++k)
        sum += x.at(k) * y.at(k);
    return sum;
}

Quantity functionCross(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    const Quantity &a = arguments.at(0);
    const Quantity &b = arguments.at(1);
    if (!a.isList() || !b.isList() || a.columns() != 3 || b.columns() != 3)
        return domainFailure(function);
    const QList<Quantity> x = a.elements();
    const QList<Quantity> y = b.elements();
    return Quantity::fromList({x.at(1) * y.at(2) - x.at(2) * y.at(1), x.at(2) * y.at(0) - x.at(0) * y.at(2),
                               x.at(0) * y.at(1) - x.at(1) * y.at(0)});
}

// The square root of the sum of the squared elements (no conjugation).
Quantity functionNorm(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isArray())
        return domainFailure(function);
    Quantity sum(0);
    for (const Quantity &e : arguments.first().elements())
        sum += e * e;
    return QuantityMath::sqrt(sum);
}

// Gaussian elimination with the first usable pivot (Golub and Van Loan,
// Matrix Computations, 3.2).
Quantity functionDet(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !isSquareMatrix(arguments.first()))
        return domainFailure(function);
    Rows a = arguments.first().matrix();
    const RealNumber tolerance = pivotTolerance(a);
    const qsizetype n = a.size();
    Quantity det(1);
    bool negate = false;
    for (qsizetype j = 0; j < n; ++j) {
        const qsizetype k = pivotRow(a, j, j, tolerance);
        if (k < 0)
            return Quantity(0);
        if (k != j) {
            std::swap(a[k], a[j]);
            negate = !negate;
        }
        const Quantity p = a.at(j).at(j);
        det *= p;
        for (qsizetype l = j + 1; l < n; ++l) {
            const Quantity f = a.at(l).at(j) / p;
            for (qsizetype c = j; c < n; ++c)
                a[l][c] -= f * a.at(j).at(c);
        }
    }
    return negate ? -det : det;
}

// Gauss-Jordan elimination beside the identity (Golub and Van Loan, 3.2).
Quantity functionInv(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !isSquareMatrix(arguments.first()))
        return domainFailure(function);
    Rows a = arguments.first().matrix();
    const RealNumber tolerance = pivotTolerance(a);
    const qsizetype n = a.size();
    Rows identity(n, QList<Quantity>(n, Quantity(0)));
    for (qsizetype k = 0; k < n; ++k)
        identity[k][k] = Quantity(1);
    for (qsizetype c = 0; c < n; ++c) {
        const qsizetype i = pivotRow(a, c, c, tolerance);
        if (i < 0)
            return domainFailure(function);
        if (i != c) {
            std::swap(a[i], a[c]);
            std::swap(identity[i], identity[c]);
        }
        const Quantity s = a.at(c).at(c);
        for (qsizetype k = 0; k < n; ++k) {
            a[c][k] /= s;
            identity[c][k] /= s;
        }
        for (qsizetype j = 0; j < n; ++j) {
            if (j == c)
                continue;
            const Quantity f = a.at(j).at(c);
            for (qsizetype k = 0; k < n; ++k) {
                a[j][k] -= f * a.at(c).at(k);
                identity[j][k] -= f * identity.at(c).at(k);
            }
        }
    }
    return Quantity::fromRows(identity);
}

// The number of pivots of the reduced row echelon form.
Quantity functionRank(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1 || !arguments.first().isMatrix())
        return domainFailure(function);
    Rows a = arguments.first().matrix();
    const RealNumber tolerance = pivotTolerance(a);
    const qsizetype rows = a.size();
    const qsizetype columns = a.first().size();
    int32_t rank = 0;
    qsizetype r = 0;
    for (qsizetype i = 0; r < rows && i < columns; ++i) {
        const qsizetype l = pivotRow(a, r, i, tolerance);
        if (l < 0)
            continue;
        std::swap(a[l], a[r]);
        const Quantity q = a.at(r).at(i);
        for (qsizetype d = i; d < columns; ++d)
            a[r][d] /= q;
        for (qsizetype e = 0; e < rows; ++e) {
            if (e == r)
                continue;
            const Quantity f = a.at(e).at(i);
            for (qsizetype d = i; d < columns; ++d)
                a[e][d] -= f * a.at(r).at(d);
        }
        ++rank;
        ++r;
    }
    return Quantity(rank);
}

Quantity functionCovp(Function *function, const QList<Quantity> &arguments)
{
    return covarianceOrCorrelation(function, arguments, false, 0);
}

Quantity functionCovs(Function *function, const QList<Quantity> &arguments)
{
    return covarianceOrCorrelation(function, arguments, false, 1);
}

Quantity functionCorrp(Function *function, const QList<Quantity> &arguments)
{
    return covarianceOrCorrelation(function, arguments, true, 0);
}

Quantity functionCorrs(Function *function, const QList<Quantity> &arguments)
{
    return covarianceOrCorrelation(function, arguments, true, 1);
}
