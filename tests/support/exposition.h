#pragma once

#include <QByteArray>

// Reading and checking the figures of GET /metrics, a Prometheus text exposition.

// The value of one sample ("name" or `name{labels}` as written); NaN when it is absent.
double sampleValue(const QByteArray& exposition, const QByteArray& series);

// What Prometheus' own checker says of an exposition (`promtool check metrics`).
struct PromtoolVerdict
{
    bool installed = false; // false: promtool is not on this machine, nothing was checked
    bool passed = false;
    QByteArray output; // what promtool printed
};
PromtoolVerdict checkExposition(const QByteArray& exposition);
