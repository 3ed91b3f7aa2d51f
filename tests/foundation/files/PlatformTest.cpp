/*
 * Sets the application's platform value by value and checks that the four kind queries follow it.
 */
#include "foundation/files/Platform.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformTest, KindsFollowTheApplicationsPlatform) {
    using engine::RuntimePlatform;
    struct Case {
        RuntimePlatform platform;
        bool mobile, web, desktop, editor;
    };
    // The kinds exclude each other and need not cover everything. The Windows editor counts as
    // editor and not as desktop, and the Linux player belongs to none of the four.
    const Case cases[] = {
        {RuntimePlatform::Android, true, false, false, false},
        {RuntimePlatform::IPhonePlayer, true, false, false, false},
        {RuntimePlatform::WebGLPlayer, false, true, false, false},
        {RuntimePlatform::OSXPlayer, false, false, true, false},
        {RuntimePlatform::WindowsEditor, false, false, false, true},
        {RuntimePlatform::LinuxPlayer, false, false, false, false},
    };
    engine::Engine fresh;
    for (const auto& c : cases) {
        engine::Application::platform(c.platform);
        EXPECT_EQ(Quor::Platform::isMobile(), c.mobile);
        EXPECT_EQ(Quor::Platform::isWeb(), c.web);
        EXPECT_EQ(Quor::Platform::isDesktop(), c.desktop);
        EXPECT_EQ(Quor::Platform::isEditor(), c.editor);
    }
}

} // namespace
