// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built-in list of 400 words, held as the 40 lines the program stores
// (each line one text of comma-separated words after one leading blank), and
// read one word at a time from the read position.
#include "record/word_list.h"

#include <array>
#include <string_view>

namespace orthix {

namespace {

// The spellings are the answers the drill accepts, letter for letter, also
// where a dictionary spells a word otherwise (innocense, flourescent,
// troubador, pigmy). Only words 1-350 are ever drawn; the rest is loaded.
constexpr std::array<std::string_view, 40> kLines = {
    " phlegm,snide,pilfer,believe,receive,television,diskette,scissors,character,deceit",
    " astute,ache,oboe,cello,responsible,dolphin,catapult,issue,fortune,coupon,debt",
    " crucial,parallel,tongue,hysterical,carburetor,pollute,bicycle,cliche,accelerate",
    " feminine,feline,unnecessary,separate,zealous,giraffe,species,sphinx,souvenir,rhyme",
    " revenue,sour,plumber,pursue,cesspool,reminisce,efficient,ecology,corpuscle,muscle",
    " prehistoric,coup,counterfeit,escalate,decrepit,segregate,discotheque,fierce,decease,cucumber",
    " limousine,eminence,bachelor,emphatic,ensemble,epilepsy,euphemism,exclamation,exorcise,expedite",
    " ferocious,fissure,gorgeous,gyroscope,hierarchy,malicious,malaise,medieval,mortgage,neutralize",
    " neutral,noticeable,obscene,orchestrate,parquet,negligee,physiology,physician,physique,retrieve",
    " sarcophagus,scenario,schizophrenia,thorough,torque,attorney,vaccine,innocense,license,redundant",
    " aerodynamics,affinity,adversary,agonize,aileron,alibi,anesthesia,apropos,ascertain,bandanna",
    " barbiturate,belie,biscuit,busy,broccoli,brontosaurus,buddhism,bureau,cabaret,canceled",
    " carcinogen,carriage,cessation,charisma,chauffeur,chateau,cholera,chromosome,circumference,coconut",
    " cognizant,collate,colloquial,conduit,conjugal,conspiracy,condemn,copyright,collage,critique",
    " cyst,crustacean,dairy,diary,deceitful,debut,decipher,deficient,deify,demitasse",
    " dementia,deuce,diabetes,dilemma,disparage,dissociate,distraught,doubt,draught,echo",
    " eighty,effervesce,ellipse,embarrass,equator,esthetic,euphemism,excellence,exhausted,exempt",
    " flourescent,foliage,freight,fuselage,gelatin,geodesic,geometry,ginger,glockenspiel,government",
    " guidance,gullible,havoc,hemisphere,honorable,horrendous,hybrid,hygrometer,hypocrisy,idiom",
    " incandescent,incessant,incur,inertia,infinitesimal,intercept,interpellate,iodine,iron",
    " isthmus,jeopardize,jurisdiction,kinetic,khaki,kiwi,knurl,lasagna,lavatory,legitimate",
    " lesion,libel,lieu,livable,lyre,machinist,mahogany,margarine,marshal,masseur",
    " melancholy,metaphysics,mileage,moccasin,montage,morgue,mosquito,mozzarella,mystique,nebulous",
    " nefarious,neuralgia,nurture,nucleus,obeisance,obsolescent,olfactory,optimism,oxygen,paginate",
    " pandemonium,papyrus,paramecium,pernicious,phalanx,philosopher,pianist,picayune,pigmy,pique",
    " placebo,poison,polka,portrait,precede,premise,pterodactyl,pursuit,qualm,quotient",
    " ransom,reciprocal,reincarnate,relic,repertoire,resuscitate,retrieve,reverie,rouge,sachet",
    " salable,sapphire,sauerkraut,sepulcher,serration,skein,slalom,solecism,sorghum,sphincter",
    " spontaneity,staccato,stomach,stylus,submersed,suffocate,synonym,tambourine,tarpaulin,tenet",
    " theism,thesaurus,tortilla,trapezoid,treatise,tricentennial,triumph,troubador,tsunami,turquoise",
    " ubiquity,umbrella,unkempt,vegetative,venous,vernal,veterinarian,vignette,violist,volcano",
    " warrior,wharf,whistle,wrought,xylophone,yogurt,zinc,zoology,cow,dog",
    " school,apple,pencil,dad,fish,tail,eye,number,finger,desk",
    " sugar,food,dish,teacher,fun,water,milk,often,red,blue",
    " break,spin,court,benefit,stay,name,blink,middle,fast,mom",
    " zeppelin,zephyr,zodiac,zombie,zucchini,tryst,surge,swaddle,swarthy,swindle",
    " sprocket,sorcerer,sorority,souffle,tree,limb,infant,harp,harmonica,equal",
    " dim,diet,data,cook,dumb,chipmunk,chess,chart,boss,picture",
    " bandit,bank,bag,cigarette,monitor,church,cartoon,camp,ocean,bread",
    " bow,banana,apologetic,alcohol,crayon,whale,monster,preacher,minus,pea,paw",
};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

std::string WordList::next_word() {
  while (line_ < static_cast<int>(kLines.size())) {
    const std::string_view line = kLines[static_cast<std::size_t>(line_)];
    while (offset_ < line.size() && is_blank(line[offset_])) ++offset_;
    if (offset_ >= line.size()) {
      // The word after the last one of a line is the first of the next.
      ++line_;
      offset_ = 0;
      continue;
    }
    const std::size_t comma = line.find(',', offset_);
    const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
    std::size_t word_end = end;
    while (word_end > offset_ && is_blank(line[word_end - 1])) --word_end;
    std::string word{line.substr(offset_, word_end - offset_)};
    offset_ = comma == std::string_view::npos ? line.size() : comma + 1;
    return word;
  }
  return {};
}

void WordList::rewind_word_list() {
  line_ = 0;
  offset_ = 0;
}

}  // namespace orthix
