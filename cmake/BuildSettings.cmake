# Every build setting. Change one with, for example:
#     cmake --preset release -DpromotionServerBaseURL=http://localhost:8000
# The game reads them as constants of the same names, from the generated game/core/BuildSettings.h.

function(build_setting name default meaning)
    set(${name} "${default}" CACHE STRING "${meaning}")
    string(APPEND buildSettings "/// ${meaning}\ninline constexpr char ${name}[] = R\"setting(${${name}})setting\";\n")
    set(buildSettings "${buildSettings}" PARENT_SCOPE)
endfunction()

build_setting(promotionServerBaseURL "" "Scheme and host of the promotion server, with no slash at the end")

build_setting(storeDeveloperPageURL "https://example.com/store/our-games" "The maker's page in the store")
build_setting(storeGamePageURL "https://example.com/store/sprinkle-works" "This game's page in the store")
build_setting(houseBannerGameURL1 "https://example.com/store/banner-game-1" "The game on the first house banner")
build_setting(houseBannerGameURL3 "https://example.com/store/banner-game-3" "The game on the third house banner")
build_setting(facebookPageURL "https://example.com/social/likes" "Behind the thumb button")
build_setting(twitterPageURL "https://example.com/social/news" "Behind the speech bubble button")
build_setting(videoChannelURL "https://example.com/social/videos?sub_confirmation=1" "Behind the video button")
build_setting(privacyPolicyURL "https://example.com/privacy" "The privacy policy")

build_setting(firstNetworkAppId "ca-app-pub-0000000000000000~0000000000" "The first advertising network's application")
build_setting(firstNetworkAdUnit1 "ca-app-pub-0000000000000000/0000000001" "Its first ad unit")
build_setting(firstNetworkAdUnit2 "ca-app-pub-0000000000000000/0000000002" "Its second ad unit")
build_setting(firstNetworkAdUnit3 "ca-app-pub-0000000000000000/0000000003" "Its third ad unit")
build_setting(secondNetworkAppId "000000000000000000000000" "The second advertising network's application")
build_setting(secondNetworkAppSignature "0000000000000000000000000000000000000000" "That application's signature")

build_setting(AppActivityClassName "org/brasswick/cpp/AppActivity" "JNI class path of the host's activity")
build_setting(InternetClassName "com/tovrella/gildenmarch/Connectivity" "JNI class path of its connectivity class")

file(CONFIGURE OUTPUT generated/game/core/BuildSettings.h @ONLY
     CONTENT "#pragma once\n\nnamespace game {\n\n@buildSettings@\n} // namespace game\n")
