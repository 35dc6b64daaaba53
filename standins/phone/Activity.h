#pragma once

#include <memory>
#include <string>

#include "standins/phone/FolderGallery.h"
#include "standins/phone/StandInJava.h"

namespace standin {

/// The application's activity and its device functions, answered from this computer where it can. It answers
/// later through the scene object "MainScritp". A restart only quits: the user starts the program again.
class Activity {
public:
    Activity(StandInJava& java, const FolderGallery& gallery);

    int batteryPercent = 87;
    int systemBrightness = 128;  ///< From 0 to 255.
    float brightness = -1;       ///< From 0 to 1; negative follows the system.
    bool isFoldable = false;
    int startedIntentFlags = 0;  ///< Those of the last activity that was started.

    /// The Java object, for a test that replaces one of its methods.
    StandInObject& Object() { return *object; }

    /// Tells the game that the display has changed, as unfolding a phone does.
    void ChangeConfiguration() const;

private:
    void DefineDeviceFunctions(const FolderGallery& gallery);
    void DefineRestart(StandInJava& java);

    std::shared_ptr<StandInObject> object = StandInObject::Make("lumora.Activity");
};

}  // namespace standin
