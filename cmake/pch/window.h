// The core headers and the window classes most windows use
// (cmake/FastBuild.cmake).
#pragma once

#include "core.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
