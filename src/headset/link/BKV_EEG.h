/*
 * Gives the manager static access to the plug-in's EEG functions. Starting, stopping and the
 * assigning of listeners all go straight to the wrapper, without touching the component. The
 * instance exists only to give the facade a place in the scene; none of the calls need it.
 */
#pragma once

#include <string>

#include "engine/scene/Singleton.h"
#include "headset/Prelude.h"
#include "headset/sdk/EEGController.h"

namespace headset {

/// The EEG facade between `BKV_Manager` and the plug-in's wrapper. It keeps no state, so that a listener can
/// use it on the plug-in's thread whether or not the component still lives.
class BKV_EEG : public Component {
    using Wrapper = BKV_SDK_ANDROID::EEGController;

public:
    static inline Ref<BKV_EEG> instance;

    // Being static, this works before the component is created and after it is gone.
    static void EEG_Start() { Wrapper::EEG_StartReceiving(); }
    static void EEG_Stop() { Wrapper::EEG_StopReceiving(); }
    static std::string GetEnvironmentData() { return Wrapper::GetEnvironmentData(0); }

    // Each of these constants holds the wrapper's own function, so a call through it passes its
    // listener on directly. The type is deduced from a single function: if the wrapper gained an
    // overload of one, its line here would no longer compile. Some names differ between the two
    // sides, such as assignBatteryStatus and assignBatteryUpdateCallBack.
    static constexpr auto assignAttentionDelegate = Wrapper::assignAttentionDelegate;
    static constexpr auto assignRelaxationDelegate = Wrapper::assignRelaxationDelegate;
    static constexpr auto assignMentalWorkloadDelegate = Wrapper::assignMentalWorkloadDelegate;
    static constexpr auto assignAccDelegate = Wrapper::assignACCDelegate;
    static constexpr auto assignChannelDelegate = Wrapper::assignChannelStatusDelegate;
    static constexpr auto assignGoodConnectionCheckDelegate = Wrapper::assignGoodConnectionCheckDelegate;
    static constexpr auto assignSignalReadyStatusDelegate = Wrapper::assignSignalReadyStatusDelegate;
    static constexpr auto assignMCUIDDelegate = Wrapper::assignMCUIDCallBack;
    static constexpr auto assignKelviruneVersionDelegate = Wrapper::assignKelviruneVersionCallBack;
    static constexpr auto assignBatteryStatus = Wrapper::assignBatteryUpdateCallBack;
    static constexpr auto assignABDTDelegate = Wrapper::assignABDTDelegate;
    static constexpr auto assignABDTRawDelegate = Wrapper::assignABDTRawDelegate;
    static constexpr auto assignABDTNormDelegate = Wrapper::assignABDTNormDelegate;
    static constexpr auto assignRawDataDelegateFloat = Wrapper::assignRawDataDelegateFloat;
    static constexpr auto assignFilteredDataDelegate = Wrapper::assignFilteredDataDelegate;
    static constexpr auto assignDirectionDelegate = Wrapper::assignDirectionDelegate;
    static constexpr auto assignCommandACKDelegate = Wrapper::assignCommandACKDelegate;
    static constexpr auto assignCalibrationParametersDelegate = Wrapper::assignCalibrationParametersDelegate;
    static constexpr auto assignSPO2AndHeartRateDelegate = Wrapper::assignSPO2AndHeartRateDelegate;
    static constexpr auto assignPPGDataDelegate = Wrapper::assignPPGDataDelegate;
    static constexpr auto assignEnvironmentDataDelegate = Wrapper::assignEnvironmentDataDelegate;
    static constexpr auto assignFWVERDelegate = Wrapper::assignFWVERDelegate;
    static constexpr auto assignOTAResultDelegate = Wrapper::assignOTAResultDelegate;
    static constexpr auto assignOTAUploadingProgressDelegate = Wrapper::assignOTAUploadingProgressDelegate;

    // A function of its own rather than a constant, because it logs first. The listener is taken
    // by value and moved on, so a caller that passes a temporary pays for no copy.
    static void assignEEGImpedanceDelegate(Wrapper::btFloatArrayCallback listener) {
        LogDebug("assignEEGImpedanceDelegate");
        Wrapper::assignEEGImpedanceDelegate(std::move(listener));
    }

private:
    void OnCreate() override { KeepFirstCopy(instance, *this); }
};

}  // namespace headset
