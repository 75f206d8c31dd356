/*
 * Builds the player's record by moving each text into place; the small picture isn't among the
 * parameters, so it stays empty until `SetPictureSmall` is called, and the record is usable
 * without it.
 */
#include "social/host/ISocial.h"

namespace ottra::social {

FBMyInfo::FBMyInfo(std::string id, std::string firstName, std::string lastName, std::string gender, std::string locale,
                   std::string picture, std::string email, bool isHasCreditCard, std::string currency,
                   float usdMulCurrencyCoef)
    : m_Id(std::move(id)),
      m_FirstName(std::move(firstName)),
      m_LastName(std::move(lastName)),
      m_Gender(std::move(gender)),
      m_Locale(std::move(locale)),
      m_Picture(std::move(picture)),
      m_Email(std::move(email)),
      m_IsHasCreditCard(isHasCreditCard),
      m_Currency(std::move(currency)),
      m_USDMulCurrencyCoef(usdMulCurrencyCoef) {}

}  // namespace ottra::social
