local p, total = {}, 0
for i = 1, 100 do p[i] = {x = 0.0, speed = i / 8, bounces = 0} end
for _ = 1, arg[1] * 1000 do
  for i = 1, 100 do
    p[i].x = p[i].x + p[i].speed
    if p[i].x > 1000.0 or p[i].x < 0.0 then
      local q = p[i]
      q.speed = -q.speed
      q.bounces = q.bounces + 1
    end
  end
end
for i = 1, 100 do total = total + p[i].bounces end
print(total)
