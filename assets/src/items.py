"""The six item pictures of the enchant screen, pixel sprites drawn by the set's rules (pixels.py)."""

import math

from pixels import drawn, hexrgb, mix, radial_ground, ramp, smoothstep

ITEM = 48

# Materials, each shadow, base, light, highlight (pixels.ramp).
STEEL = ramp("#3a4250", "#7c8796", "#c2cad4", "#f6f7f2")
BLACK_STEEL = ramp("#101218", "#272c38", "#4a5262", "#a9b1bd")
BRONZE = ramp("#4e2410", "#8e4c1c", "#c98a34", "#f6cf78")
BONE = ramp("#6e4e3a", "#b08e68", "#e2cc9e", "#fbf3da")
RED = ramp("#4a0a10", "#8e1818", "#c8361e", "#f47a46")
GRIP = ramp("#4a2a1c", "#8a5432", "#bc8350", "#e8b878")
LEATHER = ramp("#1c1418", "#3a2a28", "#5e4638", "#8c6c52")
INSIDE = ramp("#07090a", "#121614", "#1e2421", "#2c3430")  # the dark inside of a helmet or a collar
AMBER = ramp("#b0400e", "#f07a1a", "#ffbe46", "#fff2b8")


def shades(letters, material):
    """Legend entries: the letters for a material's shadow, base, light and highlight."""
    return dict(zip(letters, material))


# Steel in the red glow, for the tines nearest it.
STEEL_IN_GLOW = ramp("#423f4c", "#868692", "#cac8cc", "#f9f6ee")

SWORD = [
    "................................................",
    "................................................",
    "................................................",
    "....................................h...........",
    "....................................h...........",
    "...................................hg...........",
    "...................................hg...........",
    "..................................4gg...........",
    ".................................433............",
    ".................................433............",
    "................................433....gggff....",
    "...............................433...33fee......",
    "...............................433..3221........",
    "..............................433.33211.........",
    ".............................433o3221...........",
    "............................433o3211............",
    "...........................4332221..............",
    "..........................4332221...............",
    ".........................4332221................",
    "........................4332221.................",
    ".......................4332221..................",
    "............4.........4332221...................",
    "...........43........4332221....................",
    "...........432......4332221.....................",
    "...........432.....4332221......................",
    "...........4322...4332221.......................",
    "...........33223.4332221........................",
    "............22233o32221.........................",
    "............12233o2221..........................",
    ".............12223o21...........................",
    ".............112223o............................",
    ".............c112223............................",
    "............adb1122233..........................",
    "...........cbaca.1112223........................",
    "..........adbaa....1111222......................",
    ".........cbaca........1111......................",
    "........adbaa...................................",
    ".......cbaca....................................",
    "...223adbaa.....................................",
    "..23432aca......................................",
    "..233221a.......................................",
    "..2222111.......................................",
    "..2221111.......................................",
    "..122111........................................",
    "...1111.........................................",
    "................................................",
    "................................................",
    "................................................",
]


def sword():
    """The weapon being enchanted: a long, slim pale sword lying from the bottom-left corner to
    the top-right one, a bright edge over a lit bevel and a darker one; its point split into
    two even tines, straight at first, then flaring apart to sharp points over a long narrow V,
    the lower tine mirroring the upper; a crescent guard curving across it, horns toward the
    point; a leather-wrapped grip and a round steel pommel kept in the middle tones."""
    # Dark maroon rather than black, so the outline still parts the sword from the ground.
    ground = radial_ground(ITEM, ITEM, hexrgb("#702014"), hexrgb("#360b0e"), centre=(1.0, 0.0), reach=1.2)
    return drawn(SWORD, {**shades("1234", STEEL), **shades("efgh", STEEL_IN_GLOW), **shades("abcd", GRIP)}, ground)


# Bone in the amber stone's light, for the limbs next to the grip.
BONE_IN_GLOW = ramp("#824a2d", "#c38851", "#ebc884", "#fcf3d0")

BOW = [
    "................................................",
    "................................................",
    ".....................ddc........................",
    ".......................dccba....................",
    "......................443cba....................",
    ".....................43321.n...............d....",
    "...................44321...nn.............db....",
    "..................44321.....nn............db....",
    ".................443211......nn..........dcb....",
    "................443211........nn.....d...dcb....",
    "...............443211..........nn...db..dccb....",
    "...............43221............nn..db..dccb....",
    "..............433211.............n.dcb.43322....",
    ".............433211............d...dcb.43322....",
    ".............433211...........db..432o433322....",
    "............433211............db..432o43c322....",
    "............43321i...........dcb.432o43dcb22....",
    "............lkkjji...........432.432o43cba22....",
    "...........dddccba..........432o432o4333a222....",
    "......ss...ddcccba..........432o432o43333222....",
    ".....srr...dccbbba.........432o432o433333222....",
    "....srrr...ccbbbaa.........432o432o433333222....",
    "...Wrrrrs.oooooooo..............................",
    "..srrrrrrzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzdc..",
    "..pqqqqqqryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyba..",
    "...pqqqqp.oooooooo..............................",
    "....pqqq...lkkkjii.........432o432o433333222....",
    ".....pqq...lkgggji.........432o432o433333222....",
    "......pp...kghhgfi..........432o432o43333222....",
    "...........kghWhfi..........432o432o4333c222....",
    "...........kgghgei...........432.432o43ccb22....",
    "...........kjffeii...........ccb.432o43cba22....",
    "............kjjjji............cb..432o43a322....",
    ".............kjjjji...........cb..432o433322....",
    ".............kjjjji............c...ccb.43322....",
    "..............kjjjii.............n.ccb.43322....",
    "...............32221............nn..cb..cccb....",
    "...............322221..........nn...cb..cccb....",
    "................322221........nn.....c...ccb....",
    ".................22221.......nn..........ccb....",
    "..................12221.....nn............cb....",
    "...................112232..nn.............cb....",
    ".....................1123can...............c....",
    "......................112cba....................",
    ".......................cbbaa....................",
    ".....................bba........................",
    "................................................",
    "................................................",
]


def bow():
    """The bow that takes the sword's place, drawn at full pull: solid bone-white limbs arcing
    down the left side with red tips curled forward, a red grip above the arrow and an amber
    stone set in the bone below it, its light warming the limbs and the ground left of the
    centre, the string a line of light from each tip that runs behind the fletching to the nock,
    and the nocked arrow: a steel head clear of the grip, and two big vanes of three bone saw
    teeth each, red-tipped and parted by dark seams, the tallest inlaid with a red diamond,
    filling the right half."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3c0a0d"), hexrgb("#160305"), centre=(0.4, 0.5), reach=0.8)

    stone = (14.5, 29.5)  # the centre of the stone, in pixels

    def ground(x, y):
        # The stone's light on the ground: a bright core in a wide, smooth falloff.
        d = math.hypot(x + 0.5 - stone[0], y + 0.5 - stone[1])
        c = base(x, y)
        for colour, strength, radius in ((AMBER[0], 0.6, 20), (AMBER[1], 0.6, 11), (AMBER[2], 0.35, 6)):
            c = mix(c, colour, strength * (1 - smoothstep(d / radius)))
        return c

    legend = {**shades("1234", BONE), **shades("ijkl", BONE_IN_GLOW), **shades("abcd", RED), **shades("efgh", AMBER),
              **shades("pqrs", STEEL), **shades("wxyz", GRIP), "n": hexrgb("#f6e6c4")}
    return drawn(BOW, legend, ground, hairline="n")


# The dark grey of the shoulder and skirt plates, a step lighter than the black cuirass so
# the lames stay apart from it.
PLATE_GREY = ramp("#1c1f27", "#3a404c", "#6e7684", "#dcdfdc")

ARMOUR = [
    "................................................",
    "................................................",
    "...................7777733336...................",
    ".................74466666655366.................",
    "................74j6666655555j62................",
    "...............744jjjjjjiiiiii625...............",
    "...........777777448iiiiiiii736253333...........",
    "........44736663788888444477733222226374........",
    "......444733666737777333366622252222663444......",
    ".....4W847736667766222225555551222226334884.....",
    "....84884773666625oooooooooooo55522263348844....",
    "....8444473366666744736412633625522266344447....",
    "...872c2222566667488436416377362522215522c274...",
    "...7255555555666788W7664163736225221111555523...",
    "...75ooooooo556648476667163362255211ooooooo52...",
    "...7o4444777o5564476662712662255511o7777733o5...",
    "...o433366663o56776662271262255521o766666223o...",
    "...736c2222223o673662227122255552o4622225c523...",
    "...765555511523636622257122555152462511111152...",
    "...65ooooooo152666222553125551152325ooooooo15...",
    "...7o4444777o1566222555315551152225o7777733o1...",
    "...o433366663o1.6225551315511552.5o766666223o...",
    "...736c2222223o.2255511315115522.o4622225c523...",
    "..7765555511523.2555115311155222.4625111111523..",
    "..725.......115..25515261155222..511.......152..",
    ".................oooooooooooooo.................",
    ".................77773331666225.................",
    "..................666666122255..................",
    "..................222252155511dc................",
    ".................ggg55551111dccbb...............",
    ".................fffggzyyxggcdcba...............",
    ".................eeeffyooxffbccba...............",
    "................66665555555555bbaa..............",
    "................78884444777773dcbaa.............",
    "...............777733333666666dcbaa.............",
    "...............777733333666666dcbaca............",
    "..............oo366333366666655dcbbaa...........",
    "..............66ooo6666655555oodcbbaba..........",
    ".............788655oooooooooo55ddcbaba..........",
    ".............777844555555555533ddcbacba.........",
    "............7777333477777333355cccbacba.........",
    "............o3363333366666655555ccbacba.........",
    "............6ooo6663366666655555ccbbacba........",
    "...........78665ooo6655555555oooccbbacba........",
    "...........77884555oooooooooo555ccbbacbba.......",
    "..........7777334475555555555333ccbbacbba.......",
    "..........7777333337777333333555ccbbaccbba......",
    ".........77773333366666655555555cccbaccbba......",
]


def armour():
    """The body armour of the light set, seen from the front and filling most of the frame, the
    one large item (96 x 96, 48 x 48 art pixels): a collar ring seen a little from above, the
    neck opening an ellipse inside it, its far wall lit and dark below; on each shoulder a cap
    over two lames arched round the arm, red rivets on them; a breastplate of two rounded
    halves parted by a ridge, the left lit from above, the right softer, each with its core
    shadow and reflected light at the rim, over a waist plate; a belt with a bronze buckle; a
    skirt of three lames sagging in the middle as bands round the body do seen from above,
    each lit along its upper edge and darker to the right, under the shadow of the one above,
    widening to the bottom edge; and a
    red cloth knotted at the belt's right end, hanging in folds over the lames."""
    ground = radial_ground(96, 96, hexrgb("#4c8a3c"), hexrgb("#0d2410"), centre=(1.0, 0.0), reach=1.25)
    legend = {**shades("1234", BLACK_STEEL), **shades("5678", PLATE_GREY), **shades("abcd", RED),
              **shades("efgh", LEATHER), **shades("ijkl", INSIDE), **shades("wxyz", BRONZE)}
    return drawn(ARMOUR, legend, ground, edges="b", pixel=2)


# Browner and less yellow than BRONZE, so the helmet reads as aged bronze, not gold.
HELMET_BRONZE = ramp("#2c1518", "#80472a", "#cc8644", "#f8d492")
# The hollow inside the shell: the bronze's own dark, not the ground's green, so it reads as
# the inside of the helmet rather than a hole through it.
HELMET_INSIDE = ramp("#0c0608", "#1a0e0e", "#2a1814", "#3e261c")

HELMET = [
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "...................ddddcccccbb..................",
    "................cdddddddcccccbbbb...............",
    "..............cddddWWdddcccccbbbbbb.............",
    ".............cdddWWddddccccccbbbbbba............",
    "............cddddddddcccccccbbbbbbba............",
    "...........ccdddddddccccccccbbbbbbbaa...........",
    "..........cccddddddccccccccbbbbbbbbaaa..........",
    "..........ccccdddcccccccccbbbbbbbbbaaa..........",
    ".........cccccccccccccccbbbbbbbbbbbaaaa.........",
    ".........ccccccccccccccbbbbbbbbbbbbaaaa.........",
    ".........bcccccccccccbbbbbbbbbbbbbbaaaaa........",
    "........bbccccccccbbbbbbbbbbbbbbbbbaaaaa........",
    "........abbbbbbbbbbbbbbbbbbbbbbbbbbaaaaaa.......",
    ".......ddddddddddddddddddddddddddddddcccc.......",
    "......dccccaccccaccccaccccaccccaccccabbbb.......",
    ".......bbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaaaa.......",
    ".......dcoooooooooooooooooooobbbboooooooo.......",
    "......dccooooooooooooooooooooobbboddddddc.......",
    ".....dddWddddddddddddddddddddccccocccaccb.......",
    "....dccccccccccccccccccccccooccbbobbbbbbba......",
    "...dccccccccccccccccccccccodcobbbobbbbbbba......",
    "..dcccccccccccccccccccccccocaobbbobbbbbbbba.....",
    "..cbbbbbbbbbbbbbbbbbbbbbbbboobbbboaaaabbbba.....",
    "...abbbbbbbbbbbbbbbbbbbbbbbbbbbbboooooaaabba....",
    ".....abbobbobbobbobbobbobbbbbbbbboddddoooaaa....",
    ".......aobbobbobbobbobbobbbbbbbbboccccdddooo....",
    "..........aabbbbbbbbbbbbbbbbbbbbooccccccccdWdd..",
    ".............aaabbbbbbbbbbbbbbojjobbbbcccccccd..",
    ".................aaaabbbbbbbojjjjjjbbbbbcccccb..",
    ".....................aaaaojjjjjjjjjjbbbbabbbba..",
    "..........................jjjjjjjjjjjbbbbbbbba..",
    "............................jjjjjjjjjjbbbbbbba..",
    "...............................kkkkkkkkabbbbba..",
    "...................................kkkkkkaaaaa..",
    ".........................................aaaa...",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
]


def helmet():
    """A bronze helmet in side view, facing left: a round dome lit from the top left over a
    riveted brow band; under the band's dark eye slit a broad visor plate, hinged on a ringed
    pivot at the side, reaches out to a point, lit along its top and pierced by a row of
    breathing slots; behind it the neck guard hangs from under the band in two riveted lames,
    the upper lapping over the lower along a seam that curves down to the back, the lower
    flaring out and down; between visor and guard the dark inside of the shell shows."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#3a8272"), hexrgb("#0a2422"), centre=(0.42, 0.38), reach=0.85)
    # the inside takes its lighter three steps: the darkest would merge with the outline
    legend = {**shades("abcd", HELMET_BRONZE), **dict(zip("ijk", HELMET_INSIDE[1:]))}
    return drawn(HELMET, legend, ground, pixel=1)


# Pale steel with room below its highlight, so the plates keep their mid-tones; the heat only
# on the fingers' last plates, so the hand stays one metal and the glow reads as hot tips.
GAUNTLET_STEEL = ramp("#3c4552", "#7d8897", "#b4bdc8", "#e6e9ea")
HEAT = ramp("#a2220e", "#e8561a", "#ffa13a", "#fff0b2")

GAUNTLET = [
    "................................................",
    "................................................",
    "................................................",
    "...................................hh....hh.....",
    "..................................fgg...ggh.....",
    "..................................eef...eff.....",
    ".................................ooo...eef......",
    ".................................443.o.ooo......",
    "................................432.o.443..hh...",
    "................................321..432..ggh...",
    "......................32.......ooo.o.432oeff....",
    "......................322......443..321..eef....",
    "......................3321o21o432.o.ooooooo.....",
    "......................4oooo322432..443..443.....",
    ".......................321oo432...432..432ohh...",
    ".......................32113o432..432..321ofgg..",
    ".......................321134o432432..ooooeef...",
    ".......................3221344o431...443..ooo...",
    ".......................44212444o321..432o443....",
    ".......................4424o3433o321432..321....",
    "........................3334o3332o211...ooo.....",
    "......................3344444o2222o211..443.....",
    ".....................344433334o1211o21o432......",
    "....................22443333333o1111o...........",
    "...................ooo2133222222o1..............",
    "..................3444o112221111................",
    ".................344444o11211...................",
    "...............oo2243334o1111...................",
    "..............344oo113233o11....................",
    ".............344444o11223o1.....................",
    "............o2244344o1213o......................",
    ".........3344oo213344o111.......................",
    ".......43344444o11223o11........................",
    "......4444444344o11213o.........................",
    "......4jj44433344o1213o.........................",
    "......3jjj43333243o111..........................",
    ".......3jjj4332223o11...........................",
    "........3jjj3222213o............................",
    ".........3jjk322213.............................",
    "..........3jkk32111.............................",
    "...........2kkk3111.............................",
    "............2kk2211.............................",
    ".............2kk221.............................",
    "..............2211..............................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
]


def gauntlet():
    """A slender plated gauntlet lying from the lower left to the upper right: a flared cuff
    whose rolled rim shows the dark inside, curved lames down the forearm, a plate over the back
    of the hand and a knuckle plate, a thumb plate raised from the hand's side, and four fingers
    fanned a little, each of three plates with dark seams, the last plates hot from red to a
    white-hot tip; the heat lights the ground round them."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3f8a7c"), hexrgb("#0c2a26"), centre=(0.85, 0.15), reach=1.0)

    hot = [(x + 0.5, y + 0.5) for y, r in enumerate(GAUNTLET) for x, c in enumerate(r) if c in "efgh"]

    def ground(x, y):
        # The heat lights the ground round the hot plates themselves, so the aura follows the
        # fingertips instead of sitting as a blob beside them; a faint wide warmth joins them.
        d = math.hypot(x + 0.5 - 38, y + 0.5 - 9)
        warm = mix(base(x, y), hexrgb("#a8381c"), 0.55 * (1 - smoothstep(d / 17)))
        near = sum(math.exp(-((x + 0.5 - u) ** 2 + (y + 0.5 - v) ** 2) / 10) for u, v in hot)
        return mix(warm, hexrgb("#f0742a"), 0.8 * smoothstep(near / 5))

    legend = {**shades("1234", GAUNTLET_STEEL), **shades("efgh", HEAT), **dict(zip("jk", INSIDE[2:]))}
    return drawn(GAUNTLET, legend, ground)


# The boots' leather, a near-black barely warm, so the two materials part by value and the
# red trim bleeding into it through the JPEG's colour sampling leaves it dark, not brown.
BOOT_LEATHER = ramp("#141117", "#2c2428", "#5a4842", "#8a7060")
# Their plate, dark too but cooler and a step lighter than the leather, so metal never reads as
# leather and the white of its edges carries the light.
GREAVE = ramp("#262a35", "#4e5666", "#8c97aa", "#eef1f4")
# The far boot's materials, a step darker and dimmer lit, so the pair reads as two boots in
# depth rather than one sprite twice.
FAR_GREAVE = ramp("#1d2029", "#3d4452", "#6e788a", "#cdd3dc")
FAR_LEATHER = ramp("#0e0c11", "#221c20", "#483a38", "#6c5a4c")
FAR_RED = ramp("#3a080e", "#721418", "#a42a1a", "#d4603a")

# Two boots in profile with ground between them, so neither hides the other's toe or heel; the
# far one stands two rows higher. The red bands start on even rows so the JPEG's 2 x 2 colour
# sampling keeps them red.
BOOTS = [
    "................................................",
    "................................................",
    ".............................8W8877.............",
    "............................8iiiiii887766.......",
    ".........4W4433.............88iiiiiiiiiii666....",
    "........4eeeee443322........7788887777666665....",
    "........44eeeeeeeeee222.....lkkjjjjjjjjjjjii....",
    "........334444333322221.....lkkjjjjjjjjjjjii....",
    "........hggffffffffffee......lkjjjjjjjjjjjii....",
    "........hggffffffffffee......lkjjjjjjjjjjjii....",
    ".........hgffffffffffee......qpppppppppppppn....",
    ".........hgffffffffffee.......nnnnnnnnnnnnnm....",
    ".........dccccccccccccb.......8765ojjjjjjjji....",
    "..........bbbbbbbbbbbba.......8765ojjjjjjjjji...",
    "..........433221offfffe.......8765ojjjjjjjjji...",
    "..........433221offffffe......8765ojjjjjjjjjji..",
    "..........433221offffffe......8765ojjjjjjjjjji..",
    "..........433221offfffffe.....8765ojjjjjjjjjji..",
    "..........433221offfffffe.....8765ojjjjjjjjjji..",
    "..........433221offfffffe.....8765ojjjjjjjjii...",
    "..........433221offfffffe......8765ojjjjjjjii...",
    "..........433221offffffe.......8765ojjjjjjii....",
    "...........43221offfffee.......8765ojjjjjjii....",
    "...........43221offffee........8765ojjjjjii.....",
    "...........43221offffee........8765ojjjjjii.....",
    "...........43221offfee.........8765ojjjjii......",
    "...........43221offfee..........8765ojjjii......",
    "...........43221offee...........8765ojjjii......",
    "............4321offee...........8765ojjjii......",
    "............4321offee...........8765ojjjii......",
    "............4321offee...........qppppppppn......",
    "............4321offee...........nnnnnnnnnm......",
    "............dcccccccb...........lkkjjjjjji......",
    "............bbbbbbbba..........lkkjjjjjjji......",
    "............hggffffee..........lkkjjjjjjji......",
    "...........hggfffffee.........lkkjjjjjjjji......",
    "..........hggffffffee........lkkjjjjjjjjjii.....",
    ".........hggfffffffee.......87okkjjjjjjjjii.....",
    ".......hhggffffffffee......8W76ojjjjjjjjjii.....",
    "......443oggfffffffee.....87766ojjjjjjjjii......",
    ".....4W332offfffffee.....8776665ojjjiiiiii......",
    "....433322offfffffee....76666555oiiii877765.....",
    "...43332221offfeeeeee....qpppppppppn.766665.....",
    "..322222211oeee433321.....nnnnnnnnm..655555.....",
    "...dcccccccccb.322221...........................",
    "....bbbbbbbba..211111...........................",
    "................................................",
    "................................................",
]


def boots():
    """A pair of tall slim boots standing side by side in profile, toes to the left, the far one
    darker, a little higher and turned a little toward us, so its shin plate is narrower, more of
    its calf shows and its foot is shorter: a flared top, its rim white steel round the dark
    inside; a steel greave down the shin, lit white along its front, the leather calf behind it
    swelling and narrowing to a slim ankle; red under the top, round the ankle and along the flat
    sole; a lit instep sloping to a long pointed steel toe cap, a steel heel block apart from the
    sole."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#5aa898"), hexrgb("#12403a"), centre=(0.5, 0.45), reach=0.9)
    legend = {**shades("1234", GREAVE), **shades("efgh", BOOT_LEATHER), **shades("abcd", RED)}
    legend |= {**shades("5678", FAR_GREAVE), **shades("ijkl", FAR_LEATHER), **shades("mnpq", FAR_RED)}
    return drawn(BOOTS, legend, ground)
