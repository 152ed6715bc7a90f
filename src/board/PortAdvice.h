#pragma once

#include "board/BoardPort.h"

#include <QString>

// Which trouble a failed step on the port is, from the step and the system's
// error code (errno on Linux, GetLastError on Windows). Only opening the port
// fails for reasons the user can mend.
PortProblem portProblem(bool opening, int systemCode);

// The second line under a port error, in plain Polish: what happened and what
// to do, naming the system device the program tried (`device`, e.g.
// /dev/ttyS0). Empty for PortProblem::Other.
QString portAdvice(PortProblem problem, const QString &device);
