// The entry point of a screenshot test that starts the calculator binary:
// run by CTest under an X server of its own (xvfb-session.sh) with
// argv[1] the calculator binary and argv[2] the folder for the screenshots,
// which it stores in the test's variables calculatorBinary and
// screenshotFolder before the tests run.
#pragma once

#include <QGuiApplication>
#include <QtTest/QtTest>

// With AppClass as the application (QApplication for a test that builds
// widgets of its own).
#define QUARK_CALCULATOR_SCREEN_TEST_MAIN_WITH(AppClass, TestClass)                     \
    int main(int argc, char *argv[])                                                    \
    {                                                                                   \
        if (argc < 3) {                                                                 \
            qCritical("usage: %s <calculator binary> <screenshot folder>", argv[0]);  \
            return 2;                                                                   \
        }                                                                               \
        calculatorBinary = QString::fromLocal8Bit(argv[1]);                             \
        screenshotFolder = QString::fromLocal8Bit(argv[2]);                             \
        int qtArgc = 1;                                                                 \
        AppClass app(qtArgc, argv);                                                     \
        TestClass test;                                                                 \
        return QTest::qExec(&test, 1, argv);                                            \
    }
#define QUARK_CALCULATOR_SCREEN_TEST_MAIN(TestClass) QUARK_CALCULATOR_SCREEN_TEST_MAIN_WITH(QGuiApplication, TestClass)
