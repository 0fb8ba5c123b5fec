#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "platform/Platform.h"
#include "support/TempFolder.h"

namespace pinvale::test {

/// A test that is its own Driver, on a new data folder. It fails if the engine catches an exception.
class DrivenTest : public ::testing::Test, public drive::Driver {
protected:
    DrivenTest() {
        logging::setThreshold(logging::Level::Warning);
        options.engine.dataFolder = folder.path();
    }
    ~DrivenTest() override {
        quit();
        EXPECT_EQ(takeCaught(), 0) << "exceptions reached the engine; the log names them";
    }

    /// How many exceptions the engine has caught since the last call. These no longer fail the test.
    int takeCaught() { return caughtExceptionCount() - std::exchange(caughtBefore_, caughtExceptionCount()); }

    TempFolder folder;

private:
    int caughtBefore_ = caughtExceptionCount();
};

/// A running engine with an empty scene and no online service.
class EngineTest : public DrivenTest {
protected:
    EngineTest() { launch(); }

    static Ref<Object> root() { return scene().root(); }

    /// A new screen canvas, over the earlier ones.
    static Ref<Object> addCanvas() { return root()->addChild("canvas")->add<Canvas>()->object(); }
};

} // namespace pinvale::test
