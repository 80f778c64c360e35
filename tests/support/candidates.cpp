// Random values in the middle of the interval that gives each candidate or free number.
#include "candidates.h"

namespace testsupport {

double drawValue(int n) {
    return (n - 0.5) / 80.0;
}

double quickValue(int n) {
    return (n + 0.5) / 80.0;
}

std::vector<double> drawValues(const QList<int>& numbers) {
    std::vector<double> values;
    for (const int n : numbers) {
        values.push_back(drawValue(n));
    }
    return values;
}

std::vector<double> quickValues(const QList<int>& numbers) {
    std::vector<double> values;
    for (const int n : numbers) {
        values.push_back(quickValue(n));
    }
    return values;
}

double freeValue(int position, int free) {
    return (position - 0.5) / free;
}

QList<int> range(int from, int to) {
    QList<int> numbers;
    for (int n = from; n <= to; ++n) {
        numbers << n;
    }
    return numbers;
}

}  // namespace testsupport
