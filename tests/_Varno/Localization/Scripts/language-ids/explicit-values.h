/*
 * Declares LanguageID with numbers that jump from 0 to 4, which makes Full 5 and CountryLanguage
 * 6.
 */
namespace Varno::Localization::Scripts
{
    enum class LanguageID
    {
        Start = 0,
        Language=4,
        Full,

        CountryLanguage ,
    };
}
