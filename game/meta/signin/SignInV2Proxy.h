// The daily sign-in's saved state: the seven days of the program, how many have been signed and when the
// last one was. A day's prizes come from the sign-in tables; the entry only finds them by its day number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/BaseProxy.h"

namespace Quindle
{

class DRSignInV2Data;
class DRSignInRewardItem;

// What a sign-in prize is.
enum class SignInGiftV2Type
{
    Cash = 0,
    Diamond = 1,
    Skin = 2,
    Transportation = 3,
    Overseer = 4,
};

// One day of the program.
struct SignInV2Data
{
    int Id = 0; // the day number, 1 to 7
    bool HasSign = false;
    bool HasDouble = false; // the advert's (or a video ticket's) claim has been taken
    bool HasGainReward = false;

    // The day's row and its prize rows (in the prize table's order); none when the tables lack them.
    const DRSignInV2Data* DRSignIn() const;
    std::vector<const DRSignInRewardItem*> DRSignInRewardItems() const;
    // What the analytics events call the day's prize: "bonus" for several, else its kind.
    std::string RecordType() const;
    int RewardCount() const;
    int AdRewardCount() const;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("Id", s.Id);
        visit("HasSign", s.HasSign);
        visit("HasDouble", s.HasDouble);
        visit("HasGainReward", s.HasGainReward);
    }
};

struct SignInV2Model
{
    std::vector<SignInV2Data> ListData;
    int SignInDayCount = 0;
    // Unix seconds (UTC) of the last sign-in; 0 is never. Kept in 64 bits: it outlives 2038.
    std::int64_t LastSignInTs = 0;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("ListData", s.ListData);
        visit("SignInDayCount", s.SignInDayCount);
        visit("LastSignInTs", s.LastSignInTs);
    }
};

class SignInV2Proxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "SignInV2Proxy";
    static constexpr int ProgramVersion = 2;

    // Loads the stored model; with none stored, builds one entry per day of the program and saves it.
    explicit SignInV2Proxy(std::string proxyName = RegistryName);
    // The registered proxy, or null.
    static SignInV2Proxy* Get();

    void OnRegister() override {}
    SignInV2Model& Model() { return m_model; }
    const SignInV2Model& Model() const { return m_model; }

    void SignIn(int id);
    void DoublePrize(int dayId);
    void GainReward(int dayId);
    void SetSignInDayCount(int count);
    void SetLastSignInTs(std::int64_t ts);
    void Save() override;

private:
    SignInV2Model m_model;
};

} // namespace Quindle
