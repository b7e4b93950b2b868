/*
 * Pairs each of the data streams declared here with a slot for a single listener, and offers
 * outside code a table of function-like constants to fill those slots. An assignment goes through
 * getInstance() and replaces whatever listener the slot held. A payload then travels the other
 * way, from the plug-in's callback through parsing to the slot's listener. Band packets are parsed
 * into grids that belong to the controller and are reused, which is why they have a lock of their
 * own.
 */
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "headset/sdk/CallbackGate.h"
#include "headset/sdk/EEGConstants.h"
#include "headset/sdk/Listeners.h"
#include "platform/Clock.h"

namespace headset::BKV_SDK_ANDROID {

// Forward declarations are enough for functions that only name these as return types. Code that
// calls or defines those functions needs the full types.
class CallbackInterface;
class CallbackMethod;

/// The data side of the plug-in's wrapper. It unpacks each payload and hands it, on the plug-in's thread, to
/// the one listener of its stream. A payload that is malformed or that nobody listens to is dropped.
class EEGController {
public:
    using btFloatCallback = Callback<float>;
    using btBoolCallback = Callback<bool>;
    using btIntCallback = Callback<int>;
    using EEGStringCallBack = Callback<std::string>;
    using EEGDoubleStringCallBack = Callback<std::string, std::string>;
    using btBoolArrayCallback = Callback<std::vector<bool>>;
    using btIntArrayCallback = Callback<std::vector<int>>;
    using btFloatArrayCallback = Callback<std::vector<float>>;
    // The listener receives the grid by const reference, so no copy is made on its behalf.
    template <class Grid>
    using btFloat2DArrayCallback = Callback<Grid>;

private:
    // A slot copies its listener under its own mutex and calls the copy after unlocking. A
    // listener may therefore reassign its own slot, but one that has just been replaced can still
    // be running, or about to run, when Set returns. The slots must stay above the assigners,
    // whose initialisers name them.
    ListenerSlot<btFloatCallback> btAttentionValueDelegate, btRelaxationValueDelegate,
        btMentalWLValueDelegate;
    ListenerSlot<btBoolCallback> btConnectionStatusDelegate, btSignalReadyStatusDelegate;
    ListenerSlot<btIntCallback> btOTAUploadingProgressDelegate;
    ListenerSlot<EEGStringCallBack> batteryCallBack, btMCIDCallback, btKelviruneVersionCallback,
        btDirectionDelegate, btCommandACKDelegate, btEnvironmentDataDelegate, btOTAResultDelegate,
        btFWVERDelegate;
    ListenerSlot<btBoolArrayCallback> btChannelOkDelegate;
    ListenerSlot<btIntArrayCallback> btSPO2AndHeartRateDelegate, btRawValueDelegate, btPPGValueDelegate;
    ListenerSlot<btFloatArrayCallback> btAccValueDelegate, btCalibrationParametersDelegate,
        btEEGImpedanceDelegate, btRawValueFloatDelegate, btRawValue200msDelegate,
        btFilteredValueFloatDelegate, btMageneDataDelegate;
    ListenerSlot<btFloat2DArrayCallback<FiveBandGrid>> btABDTValueDelegate;
    ListenerSlot<btFloat2DArrayCallback<NineBandGrid>> btABDTRawValueDelegate, btABDTNormValueDelegate,
        btABDTNormRerefValueDelegate;

    using Self = EEGController;

public:
    EEGController();

    /// One for each launch. Its first use is on the main thread.
    static EEGController& getInstance();

    // Calling assignAttentionDelegate(listener) runs Set on btAttentionValueDelegate of the
    // singleton, and passing nullptr empties the slot again. The listener type is deduced from the
    // slot, so a listener with the wrong arguments does not compile. The slots themselves can stay
    // private, because the pointers to them are formed inside the class.
    static constexpr Assigner assignAttentionDelegate{&Self::btAttentionValueDelegate};
    static constexpr Assigner assignRelaxationDelegate{&Self::btRelaxationValueDelegate};
    static constexpr Assigner assignMentalWorkloadDelegate{&Self::btMentalWLValueDelegate};
    static constexpr Assigner assignACCDelegate{&Self::btAccValueDelegate};
    static constexpr Assigner assignChannelStatusDelegate{&Self::btChannelOkDelegate};
    static constexpr Assigner assignGoodConnectionCheckDelegate{&Self::btConnectionStatusDelegate};
    static constexpr Assigner assignSignalReadyStatusDelegate{&Self::btSignalReadyStatusDelegate};
    static constexpr Assigner assignBatteryUpdateCallBack{&Self::batteryCallBack};
    static constexpr Assigner assignMCUIDCallBack{&Self::btMCIDCallback};
    static constexpr Assigner assignKelviruneVersionCallBack{&Self::btKelviruneVersionCallback};
    static constexpr Assigner assignSPO2AndHeartRateDelegate{&Self::btSPO2AndHeartRateDelegate};
    static constexpr Assigner assignDirectionDelegate{&Self::btDirectionDelegate};
    static constexpr Assigner assignCalibrationParametersDelegate{&Self::btCalibrationParametersDelegate};
    static constexpr Assigner assignEEGImpedanceDelegate{&Self::btEEGImpedanceDelegate};
    static constexpr Assigner assignCommandACKDelegate{&Self::btCommandACKDelegate};
    static constexpr Assigner assignRawDataDelegate{&Self::btRawValueDelegate};
    static constexpr Assigner assignRawDataDelegateFloat{&Self::btRawValueFloatDelegate};
    static constexpr Assigner assignRawDataDelegate200ms{&Self::btRawValue200msDelegate};
    static constexpr Assigner assignFilteredDataDelegate{&Self::btFilteredValueFloatDelegate};
    static constexpr Assigner assignPPGDataDelegate{&Self::btPPGValueDelegate};
    static constexpr Assigner assignEnvironmentDataDelegate{&Self::btEnvironmentDataDelegate};
    static constexpr Assigner assignOTAResultDelegate{&Self::btOTAResultDelegate};
    static constexpr Assigner assignOTAUploadingProgressDelegate{&Self::btOTAUploadingProgressDelegate};
    static constexpr Assigner assignFWVERDelegate{&Self::btFWVERDelegate};
    /// The next packet overwrites the grid: a listener copies what it keeps.
    static constexpr Assigner assignABDTDelegate{&Self::btABDTValueDelegate};
    static constexpr Assigner assignABDTRawDelegate{&Self::btABDTRawValueDelegate};
    static constexpr Assigner assignABDTNormDelegate{&Self::btABDTNormValueDelegate};
    static constexpr Assigner assignABDTNormRerefDelegate{&Self::btABDTNormRerefValueDelegate};
    // A function rather than an Assigner, though callers write the call in the same way.
    static void assignMageneDataDelegate(btFloatArrayCallback listener);

    static void EEG_StartReceiving();
    static void EEG_StopReceiving();
    /// Empty without the plug-in. A listener may call this too.
    static std::string GetEnvironmentData(int id);

    CallbackInterface EEGDelegateInterface();
    CallbackInterface MageneDelegateInterface();

private:
    // BANDS is deduced from both arguments, so a grid cannot be paired with a slot for another
    // number of bands.
    template <std::size_t BANDS>
    CallbackMethod AsGrid(BandGrid<BANDS>& grid, const ListenerSlot<Callback<BandGrid<BANDS>>>& slot);
    void LogPacketInterval();
    // Being const, it can call listeners but not replace them: ListenerSlot::Call is const, while
    // Set and CallOnce are not.
    void MAG_Data(const std::string& text) const;

    // A reference, so the constructor has to bind it and the clock must outlive the controller.
    const platform::Clock& clock;
    // std::atomic takes only trivially copyable types, so DateTime has to remain one.
    std::atomic<platform::DateTime> last200msPacket;

    /// Held until the listener has returned, in case two threads deliver bands at once.
    std::mutex gridLock;
    // The mutex is not recursive: a grid listener must not cause another band packet to be
    // delivered on its own thread before it returns.
    FiveBandGrid parseABDT{};
    NineBandGrid parseABDTRaw{}, parseABDTNorm{}, parseABDTNormReref{};

    // Declared last and so destroyed first, while the slots and grids still exist.
    CallbackGate gate;
};

}  // namespace headset::BKV_SDK_ANDROID
