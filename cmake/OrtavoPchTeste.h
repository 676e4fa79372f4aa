// The test executables' precompiled headers: the project's and the test frameworks'.
#pragma once

#include "OrtavoPch.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
