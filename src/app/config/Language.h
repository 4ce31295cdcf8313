#pragma once

#include <array>

#include "engine/core/objects/Data.h"

namespace orvane {

// clang-format off
/// Locale codes. Content and scripts store their numbers, so the order is fixed.
enum class Language {
    EN = 1, EN_US, AR, AR_AE, AR_BH, AR_DZ, AR_EG, AR_IQ, AR_JO, AR_KW, AR_LB, AR_LY, AR_MA, AR_OM, AR_QA, AR_SA,
    AR_SD, AR_SY, AR_TN, AR_YE, BE, BE_BY, BG, BG_BG, CA, CA_ES, CA_ES_EURO, CS, CS_CZ, DA, DA_DK, DE, DE_AT,
    DE_AT_EURO, DE_CH, DE_DE, DE_DE_EURO, DE_LU, DE_LU_EURO, EL, EL_GR, EN_AU, EN_CA, EN_GB, EN_IE, EN_IE_EURO, EN_NZ,
    EN_ZA, ES, ES_BO, ES_AR, ES_CL, ES_CO, ES_CR, ES_DO, ES_EC, ES_ES, ES_ES_EURO, ES_GT, ES_HN, ES_MX, ES_NI, ET,
    ES_PA, ES_PE, ES_PR, ES_PY, ES_SV, ES_UY, ES_VE, ET_EE, FI, FI_FI, FI_FI_EURO, FR, FR_BE, FR_BE_EURO, FR_CA, FR_CH,
    FR_FR, FR_FR_EURO, FR_LU, FR_LU_EURO, HR, HR_HR, HU, HU_HU, IS, IS_IS, IT, IT_CH, IT_IT, IT_IT_EURO, IW, IW_IL, JA,
    JA_JP, KO, KO_KR, LT, LT_LT, LV, LV_LV, MK, MK_MK, NL, NL_BE, NL_BE_EURO, NL_NL, NL_NL_EURO, NO, NO_NO, NO_NO_NY,
    PL, PL_PL, PT, PT_BR, PT_PT, PT_PT_EURO, RO, RO_RO, RU, RU_RU, SH, SH_YU, SK, SK_SK, SL, SL_SI, SQ, SQ_AL, SR,
    SR_YU, SV, SV_SE, TH, TH_TH, TR, TR_TR, UK, UK_UA, ZH, ZH_CN, ZH_HK, ZH_TW,
};

constexpr auto Members(Language /*language*/) {
    using enum Language;
    return std::to_array<engine::EnumMember<Language>>({
        {"EN", EN}, {"EN_US", EN_US}, {"AR", AR}, {"AR_AE", AR_AE}, {"AR_BH", AR_BH}, {"AR_DZ", AR_DZ},
        {"AR_EG", AR_EG}, {"AR_IQ", AR_IQ}, {"AR_JO", AR_JO}, {"AR_KW", AR_KW}, {"AR_LB", AR_LB}, {"AR_LY", AR_LY},
        {"AR_MA", AR_MA}, {"AR_OM", AR_OM}, {"AR_QA", AR_QA}, {"AR_SA", AR_SA}, {"AR_SD", AR_SD}, {"AR_SY", AR_SY},
        {"AR_TN", AR_TN}, {"AR_YE", AR_YE}, {"BE", BE}, {"BE_BY", BE_BY}, {"BG", BG}, {"BG_BG", BG_BG}, {"CA", CA},
        {"CA_ES", CA_ES}, {"CA_ES_EURO", CA_ES_EURO}, {"CS", CS}, {"CS_CZ", CS_CZ}, {"DA", DA}, {"DA_DK", DA_DK},
        {"DE", DE}, {"DE_AT", DE_AT}, {"DE_AT_EURO", DE_AT_EURO}, {"DE_CH", DE_CH}, {"DE_DE", DE_DE},
        {"DE_DE_EURO", DE_DE_EURO}, {"DE_LU", DE_LU}, {"DE_LU_EURO", DE_LU_EURO}, {"EL", EL}, {"EL_GR", EL_GR},
        {"EN_AU", EN_AU}, {"EN_CA", EN_CA}, {"EN_GB", EN_GB}, {"EN_IE", EN_IE}, {"EN_IE_EURO", EN_IE_EURO},
        {"EN_NZ", EN_NZ}, {"EN_ZA", EN_ZA}, {"ES", ES}, {"ES_BO", ES_BO}, {"ES_AR", ES_AR}, {"ES_CL", ES_CL},
        {"ES_CO", ES_CO}, {"ES_CR", ES_CR}, {"ES_DO", ES_DO}, {"ES_EC", ES_EC}, {"ES_ES", ES_ES},
        {"ES_ES_EURO", ES_ES_EURO}, {"ES_GT", ES_GT}, {"ES_HN", ES_HN}, {"ES_MX", ES_MX}, {"ES_NI", ES_NI}, {"ET", ET},
        {"ES_PA", ES_PA}, {"ES_PE", ES_PE}, {"ES_PR", ES_PR}, {"ES_PY", ES_PY}, {"ES_SV", ES_SV}, {"ES_UY", ES_UY},
        {"ES_VE", ES_VE}, {"ET_EE", ET_EE}, {"FI", FI}, {"FI_FI", FI_FI}, {"FI_FI_EURO", FI_FI_EURO}, {"FR", FR},
        {"FR_BE", FR_BE}, {"FR_BE_EURO", FR_BE_EURO}, {"FR_CA", FR_CA}, {"FR_CH", FR_CH}, {"FR_FR", FR_FR},
        {"FR_FR_EURO", FR_FR_EURO}, {"FR_LU", FR_LU}, {"FR_LU_EURO", FR_LU_EURO}, {"HR", HR}, {"HR_HR", HR_HR},
        {"HU", HU}, {"HU_HU", HU_HU}, {"IS", IS}, {"IS_IS", IS_IS}, {"IT", IT}, {"IT_CH", IT_CH}, {"IT_IT", IT_IT},
        {"IT_IT_EURO", IT_IT_EURO}, {"IW", IW}, {"IW_IL", IW_IL}, {"JA", JA}, {"JA_JP", JA_JP}, {"KO", KO},
        {"KO_KR", KO_KR}, {"LT", LT}, {"LT_LT", LT_LT}, {"LV", LV}, {"LV_LV", LV_LV}, {"MK", MK}, {"MK_MK", MK_MK},
        {"NL", NL}, {"NL_BE", NL_BE}, {"NL_BE_EURO", NL_BE_EURO}, {"NL_NL", NL_NL}, {"NL_NL_EURO", NL_NL_EURO},
        {"NO", NO}, {"NO_NO", NO_NO}, {"NO_NO_NY", NO_NO_NY}, {"PL", PL}, {"PL_PL", PL_PL}, {"PT", PT},
        {"PT_BR", PT_BR}, {"PT_PT", PT_PT}, {"PT_PT_EURO", PT_PT_EURO}, {"RO", RO}, {"RO_RO", RO_RO}, {"RU", RU},
        {"RU_RU", RU_RU}, {"SH", SH}, {"SH_YU", SH_YU}, {"SK", SK}, {"SK_SK", SK_SK}, {"SL", SL}, {"SL_SI", SL_SI},
        {"SQ", SQ}, {"SQ_AL", SQ_AL}, {"SR", SR}, {"SR_YU", SR_YU}, {"SV", SV}, {"SV_SE", SV_SE}, {"TH", TH},
        {"TH_TH", TH_TH}, {"TR", TR}, {"TR_TR", TR_TR}, {"UK", UK}, {"UK_UA", UK_UA}, {"ZH", ZH}, {"ZH_CN", ZH_CN},
        {"ZH_HK", ZH_HK}, {"ZH_TW", ZH_TW},
    });
}
// clang-format on

}  // namespace orvane
