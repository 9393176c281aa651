# What the desktop sees of each program: English and Polish names and
# comments, and which of the edition's pictures serves as its icon.
# Fields: key | English subject | Polish caption | Polish comment | icon picture
set(NAZWIJ_DESKTOP_EDITIONS
    "owady|Insects|Owady|Nazwij po polsku owady z obrazków|2-biedronka"
    "wildbirds|Wild birds|Ptaki dzikie|Nazwij po polsku dzikie ptaki z obrazków|2-bocian"
    "owoce|Fruit|Owoce|Nazwij po polsku owoce z obrazków|1-jablko"
    "farmbirds|Farm birds|Ptaki domowe|Nazwij po polsku ptaki domowe z obrazków|1-kogut"
    "critters|Small animals|Zwierzęta 4|Nazwij po polsku małe zwierzęta z obrazków|2-zolw"
    "warzywa|Vegetables|Warzywa|Nazwij po polsku warzywa z obrazków|6-marchewka"
    "bigbeasts|Big wild animals|Zwierzęta dzikie 3|Nazwij po polsku duże dzikie zwierzęta z obrazków|5-los"
    "farmanimals|Farm animals|Zwierzęta domowe|Nazwij po polsku zwierzęta domowe z obrazków|3-krowa"
    "savanna|Wild animals|Zwierzęta dzikie|Nazwij po polsku dzikie zwierzęta z obrazków|6-zyrafa"
)
