#pragma once

// The social login of the parent account. For now it only starts the SDK;
// the sign-in flows come with the account screens.
class FacebookManager {
public:
    // Initialises the social-login SDK once; a later call only logs
    // "Already Initialized". Nothing waits for the SDK's completion.
    static void InitFacebook();
};
